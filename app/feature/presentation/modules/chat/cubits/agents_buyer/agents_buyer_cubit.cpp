/*
 * Reads the seller's agents page by page and publishes them as a single list. Each load emits
 * loading, then loaded or failed, through the request lane m_requests, which lets a newer load
 * supersede an older one. Pages are not published as they arrive, so listeners see the full list
 * or none.
 */
#include "cubits/agents_buyer/agents_buyer_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/lookup_failure/lookup_failure.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "injection/service_locator.h"

namespace {

// Every filter empty; the parameter lives in the frame for as long as the request runs.
QCoro::Task<QList<UserEntity>> agentsBuyerPage(AgentListUseCase& agents, qint64 page) {
    AgentParam param;
    param.page = page;
    param.pageSize = AgentsBuyerCubit::pageSize;
    co_return co_await agents.invoke(param);
}

} // namespace

AgentsBuyerCubit::AgentsBuyerCubit(QObject* parent)
    : AgentsBuyerCubit(di().get<AgentListUseCase>(), parent) {}

AgentsBuyerCubit::AgentsBuyerCubit(AgentListUseCase& agents, QObject* parent)
    : Cubit(AgentsBuyerState{}, parent)
    , m_agents(agents) {}

QCoro::Task<> AgentsBuyerCubit::getAllAgent() {
    // The earlier rows are cleared here, so a reload shows no agents until it finishes.
    emitState({DataStatusEnum::loading, {}, {}});
    // The page lambda copies this pointer instead of capturing the cubit, so reading further pages
    // does not go through the cubit.
    AgentListUseCase* agents = &m_agents;
    co_await awaitedRequest(
        *this, m_requests,
        whole_pages::read<UserEntity>(
            pageSize, [agents](qint64 page) { return agentsBuyerPage(*agents, page); }),
        [this](QList<UserEntity> rows) {
            emitState({DataStatusEnum::loaded, std::move(rows), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({DataStatusEnum::failed, {}, lookupFailureText(failure)});
        });
}

void AgentsBuyerCubit::load() {
    runDetached(getAllAgent());
}
