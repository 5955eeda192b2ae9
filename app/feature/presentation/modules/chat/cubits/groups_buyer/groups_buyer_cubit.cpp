/*
 * Reads the agent groups page by page and publishes them as one list. Each load emits loading with
 * no rows, lets whole_pages collect the pages, then emits either loaded with the rows or failed
 * with a text and no rows; a part of the list is not published on its own.
 */
#include "cubits/groups_buyer/groups_buyer_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/lookup_failure/lookup_failure.h"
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
    // The page reader captures the use case and not `this`, so reading a further page does not
    // touch the cubit.
    AgentGroupUseCase* groups = &m_groups;
    co_await awaitedRequest(
        *this, m_requests,
        whole_pages::read<GroupEntity>(
            pageSize, [groups](qint64 page) { return groupsBuyerPage(*groups, page); }),
        [this](QList<GroupEntity> rows) {
            emitState({DataStatusEnum::loaded, std::move(rows), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({DataStatusEnum::failed, {}, lookupFailureText(failure)});
        });
}

void GroupsBuyerCubit::load() {
    runDetached(getGroups());
}
