#include "cubits/views_user/views_user_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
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
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<ActionOutcome<QList<ViewItemEntity>>> work = attempt(allViews(m_myViews));
    const ActionOutcome<QList<ViewItemEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.failure)
        emitState({ViewsUserState::failed, {}, viewFailedText(*outcome.failure)});
    else
        emitState({ViewsUserState::hasData, *outcome.value, {}});
}

void ViewsUserCubit::load() {
    runDetached(myViews());
}
