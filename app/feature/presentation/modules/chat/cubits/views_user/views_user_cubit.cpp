#include "cubits/views_user/views_user_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/entities/view/view_list_param.h"
#include "feature/domain/usecases/chat/get_my_views_use_case.h"
#include "injection/service_locator.h"

#include <stdexcept>

namespace {

// Never touches the holder: it may outlive it.
QCoro::Task<QList<ViewItemEntity>> allViews(GetMyViewsUseCase& myViews) {
    QList<ViewItemEntity> all;
    for (qint64 page = 1; page <= ViewsUserCubit::maxPages; ++page) {
        ViewListParam param;
        param.page = page;
        param.pageSize = ViewsUserCubit::pageSize;
        const QList<ViewItemEntity> views = co_await myViews.invoke(param);
        all.append(views);
        if (views.size() < ViewsUserCubit::pageSize)
            co_return all;
    }
    throw std::length_error("the saved views did not end within 100 pages");
}

} // namespace

ViewsUserCubit::ViewsUserCubit(QObject* parent)
    : ViewsUserCubit(di().get<GetMyViewsUseCase>(), parent) {}

ViewsUserCubit::ViewsUserCubit(GetMyViewsUseCase& myViews, QObject* parent)
    : Cubit(ViewsUserState{}, parent)
    , m_myViews(myViews) {}

QCoro::Task<> ViewsUserCubit::myViews() {
    emitState({ViewsUserState::loading, {}, {}});
    co_await awaitedRequest(
        *this, m_requests, allViews(m_myViews),
        [this](QList<ViewItemEntity> views) {
            emitState({ViewsUserState::hasData, std::move(views), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({ViewsUserState::failed, {}, viewFailedText(failure)});
        });
}

void ViewsUserCubit::load() {
    runDetached(myViews());
}
