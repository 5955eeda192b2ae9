#include "cubits/groups_buyer/groups_buyer_cubit.h"

#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/whole_list/lookup_failure.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameter lives in the frame for as long as the request runs.
QCoro::Task<QList<GroupEntity>> groupsBuyerPage(AgentGroupUseCase& groups, qint64 page) {
    GroupListParam param;
    param.page = page;
    param.pageSize = GroupsBuyerCubit::pageSize;
    co_return co_await groups.invoke(param);
}

} // namespace

GroupsBuyerCubit::GroupsBuyerCubit(QObject* parent)
    : GroupsBuyerCubit(di().get<AgentGroupUseCase>(), parent) {}

GroupsBuyerCubit::GroupsBuyerCubit(AgentGroupUseCase& groups, QObject* parent)
    : Cubit(GroupsBuyerState{}, parent)
    , m_groups(groups) {}

QCoro::Task<> GroupsBuyerCubit::getGroups() {
    emitState({DataStatusEnum::loading, {}, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    AgentGroupUseCase* groups = &m_groups;
    QCoro::Task<ActionOutcome<QList<GroupEntity>>> work = attempt(whole_pages::read<GroupEntity>(
        pageSize, [groups](qint64 page) { return groupsBuyerPage(*groups, page); }));
    ActionOutcome<QList<GroupEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.value)
        emitState({DataStatusEnum::loaded, std::move(*outcome.value), {}});
    else
        emitState({DataStatusEnum::failed, {}, lookupFailureText(*outcome.failure)});
}

void GroupsBuyerCubit::load() {
    runDetached(getGroups());
}
