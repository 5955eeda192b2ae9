/*
 * Reads the user's saved views page by page and publishes them as one list. load() launches
 * myViews(), which emits loading and awaits allViews(); that hands a page reader to
 * whole_pages::read, and each page goes through viewsPage(). Views are published only when the
 * whole read has succeeded.
 */
#include "cubits/views_user/views_user_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/entities/view/view_list_param.h"
#include "feature/domain/usecases/chat/get_my_views_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameter lives in this frame: the request reads it after its first suspension.
QCoro::Task<QList<ViewItemEntity>> viewsPage(GetMyViewsUseCase& myViews, ViewListParam param) {
    co_return co_await myViews.invoke(param);
}

// Never touches the holder: it may outlive it.
QCoro::Task<QList<ViewItemEntity>> allViews(GetMyViewsUseCase& myViews) {
    // The lambda keeps its own copy of this pointer, as this function has returned by the time
    // later pages are read.
    GetMyViewsUseCase* use = &myViews;
    return whole_pages::read<ViewItemEntity>(ViewsUserCubit::pageSize, [use](qint64 page) {
        ViewListParam param;
        param.page = page;
        param.pageSize = ViewsUserCubit::pageSize;
        return viewsPage(*use, param);
    });
}

} // namespace

ViewsUserCubit::ViewsUserCubit(QObject* parent)
    : ViewsUserCubit(di().get<GetMyViewsUseCase>(), parent) {}

ViewsUserCubit::ViewsUserCubit(GetMyViewsUseCase& myViews, QObject* parent)
    : Cubit(ViewsUserState{}, parent)
    , m_myViews(myViews) {}

QCoro::Task<> ViewsUserCubit::myViews() {
    // The list is emptied here, so neither loading nor a failure shows the views of an earlier
    // load.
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
