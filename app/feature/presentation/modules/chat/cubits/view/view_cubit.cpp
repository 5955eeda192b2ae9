#include "cubits/view/view_cubit.h"

#include "cubits/inbox_action/action_outcome.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/usecases/chat/add_my_view_use_case.h"
#include "feature/domain/usecases/chat/delete_view_use_case.h"
#include "feature/domain/usecases/chat/update_my_view_use_case.h"
#include "injection/service_locator.h"

#include <QPointer>

namespace {

QCoro::Task<ActionOutcome<QString>> sendUpdate(UpdateMyViewUseCase& update, ViewItemEntity view) {
    if (!isRealId(view.viewId))
        return refusedAction<QString>();
    return attempt(update.invoke(view));
}

QCoro::Task<ActionOutcome<QString>> sendDelete(DeleteViewUseCase& remove, ViewItemEntity view) {
    if (!isRealId(view.viewId))
        return refusedAction<QString>();
    return attempt(remove.invoke(*view.viewId));
}

} // namespace

ViewCubit::ViewCubit(QObject* parent)
    : ViewCubit(di(), parent) {}

ViewCubit::ViewCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(ViewState{}, parent)
    , m_add(locator.get<AddMyViewUseCase>())
    , m_update(locator.get<UpdateMyViewUseCase>())
    , m_delete(locator.get<DeleteViewUseCase>()) {}

QCoro::Task<> ViewCubit::addMyView(ViewItemEntity view) {
    QPointer<ViewCubit> self(this);
    emitState({ViewState::loading, {}, std::nullopt});
    QCoro::Task<ActionOutcome<QString>> work = attempt(m_add.invoke(view));
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (outcome.failure)
        emitState({ViewState::failed, viewFailedText(*outcome.failure), std::nullopt});
    else
        emitState({ViewState::submitSuccess, *outcome.value, std::nullopt});
}

QCoro::Task<> ViewCubit::updateView(ViewItemEntity view) {
    QPointer<ViewCubit> self(this);
    emitState({ViewState::loading, {}, std::nullopt});
    QCoro::Task<ActionOutcome<QString>> work = sendUpdate(m_update, view);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (outcome.failure)
        emitState({ViewState::failed, viewFailedText(*outcome.failure), std::nullopt});
    else
        emitState({ViewState::submitSuccess, *outcome.value, std::nullopt});
}

QCoro::Task<> ViewCubit::deleteView(ViewItemEntity view) {
    QPointer<ViewCubit> self(this);
    emitState({ViewState::loading, {}, std::nullopt});
    QCoro::Task<ActionOutcome<QString>> work = sendDelete(m_delete, view);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    if (outcome.failure)
        emitState({ViewState::failed, viewFailedText(*outcome.failure), std::nullopt});
    else
        emitState({ViewState::deleteSuccess, *outcome.value, view});
}
