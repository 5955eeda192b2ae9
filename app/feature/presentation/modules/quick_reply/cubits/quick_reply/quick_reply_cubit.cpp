#include "cubits/quick_reply/quick_reply_cubit.h"

#include "core/utils/whole_pages.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/quick_reply/get_quick_reply_list_use_case.h"
#include "injection/service_locator.h"

namespace {

// The parameters live in the frames for as long as the requests run.
QCoro::Task<QList<GroupEntity>> agentGroupPage(const AgentGroupUseCase& groups,
                                               GroupListParam param) {
    co_return co_await groups.invoke(param);
}

QCoro::Task<QList<GroupEntity>> everyAgentGroup(const AgentGroupUseCase& groups) {
    const AgentGroupUseCase* use = &groups;
    return whole_pages::read<GroupEntity>(QuickReplyCubit::groupPageSize, [use](qint64 page) {
        GroupListParam param;
        param.page = page;
        param.pageSize = QuickReplyCubit::groupPageSize;
        return agentGroupPage(*use, param);
    });
}

QCoro::Task<QList<QuickReplyEntity>> templatePage(const GetQuickReplyListUseCase& list,
                                                  QuickReplyListParam param) {
    co_return co_await list.invoke(param);
}

} // namespace

QuickReplyCubit::QuickReplyCubit(QObject* parent)
    : QuickReplyCubit(di().get<AgentGroupUseCase>(), di().get<GetQuickReplyListUseCase>(), parent) {
}

QuickReplyCubit::QuickReplyCubit(AgentGroupUseCase& groups, GetQuickReplyListUseCase& list,
                                 QObject* parent)
    : Cubit(QuickReplyState{}, parent)
    , m_groups(groups)
    , m_list(list) {
    getGroupData();
}

void QuickReplyCubit::getGroupData() {
    request(
        m_groupLane, everyAgentGroup(m_groups),
        [this](QList<GroupEntity> groups) {
            QuickReplyState next;
            next.kind = QuickReplyState::groupData;
            next.groups = std::move(groups);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            // Only the backend's refusals are told; without groups the form offers none.
            if (!failure.expected)
                return;
            QuickReplyState next;
            next.answer = state().answer + 1;
            next.kind = QuickReplyState::failedLoad;
            next.message = failure.message;
            emitState(std::move(next));
        });
}

void QuickReplyCubit::getQuickReplyListByCategoryId(qint64 categoryId, qint64 page,
                                                    const QString& search) {
    if (page == 1) {
        QuickReplyState loading;
        loading.kind = QuickReplyState::loadingFirstPage;
        emitState(std::move(loading));
    }
    QuickReplyListParam param;
    param.categoryId = categoryId;
    param.search = search;
    param.page = page;
    request(
        templatePage(m_list, param),
        [this, page](QList<QuickReplyEntity> rows) {
            QuickReplyState next;
            next.answer = state().answer + 1;
            next.kind = QuickReplyState::hasData;
            next.page = page;
            next.quickReplies = std::move(rows);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            QuickReplyState next;
            next.answer = state().answer + 1;
            next.kind = QuickReplyState::failedLoad;
            next.message = failure.message;
            emitState(std::move(next));
        });
}
