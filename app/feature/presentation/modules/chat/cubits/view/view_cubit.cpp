/*
 * Runs the create, save and delete requests for a saved view and publishes their progress in one
 * shared ViewState. Each operation emits loading first, then awaits its request and emits either
 * its success or, through publishFailure(), the failure text. Since the operations share that
 * state, it shows whichever of them emitted last.
 */
#include "cubits/view/view_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/usecases/chat/add_my_view_use_case.h"
#include "feature/domain/usecases/chat/delete_view_use_case.h"
#include "feature/domain/usecases/chat/update_my_view_use_case.h"
#include "injection/service_locator.h"

ViewCubit::ViewCubit(QObject* parent)
    : ViewCubit(di(), parent) {}

ViewCubit::ViewCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(ViewState{}, parent)
    , m_add(locator.get<AddMyViewUseCase>())
    , m_update(locator.get<UpdateMyViewUseCase>())
    , m_delete(locator.get<DeleteViewUseCase>()) {}

void ViewCubit::publishFailure(const RequestFailure& failure) {
    emitState({ViewState::failed, viewFailedText(failure), std::nullopt});
}

QCoro::Task<> ViewCubit::addMyView(ViewItemEntity view) {
    emitState({ViewState::loading, {}, std::nullopt});
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_add, view),
        [this](QString message) {
            emitState({ViewState::submitSuccess, std::move(message), std::nullopt});
        },
        [this](const RequestFailure& failure) { publishFailure(failure); });
}

QCoro::Task<> ViewCubit::updateView(ViewItemEntity view) {
    // Emitted ahead of the id check, so a refused call also goes through loading before it fails.
    emitState({ViewState::loading, {}, std::nullopt});
    // A view without an id of the server's would save a made-up record: nothing is sent.
    if (!view.viewId || *view.viewId <= 0) {
        publishFailure(RequestFailure{});
        co_return;
    }
    // The lane is looked up by view id and made on first use: a save and a delete of view 7 share
    // one, while view 8 has its own and does not disturb them. std::map keeps a lane in place when
    // others are added.
    co_await awaitedRequest(
        *this, m_changes[*view.viewId], invokeKeeping(m_update, view),
        [this](QString message) {
            emitState({ViewState::submitSuccess, std::move(message), std::nullopt});
        },
        [this](const RequestFailure& failure) { publishFailure(failure); });
}

QCoro::Task<> ViewCubit::deleteView(ViewItemEntity view) {
    emitState({ViewState::loading, {}, std::nullopt});
    // Has to stand before the request, which reads the id both as the lane's key and as the
    // argument.
    if (!view.viewId || *view.viewId <= 0) {
        publishFailure(RequestFailure{});
        co_return;
    }
    co_await awaitedRequest(
        *this, m_changes[*view.viewId], m_delete.invoke(*view.viewId),
        [this, view](QString message) {
            // The deleted view travels with the success, so a listener can tell which one is gone;
            // the other outcomes carry none.
            emitState({ViewState::deleteSuccess, std::move(message), view});
        },
        [this](const RequestFailure& failure) { publishFailure(failure); });
}
