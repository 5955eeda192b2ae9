/*
 * Runs the agent list as a chain of states: a public call checks the current state, emits one that
 * marks the work as under way, and starts a request whose reply emits the next state. Each state
 * change ends in showRows, which hands paging, rows and marks to the row model, and the model asks
 * for further pages through loadMore. Page requests share requestPage, while the group read, the
 * bulk delete, and each single delete or re-send have lanes of their own, so they don't cancel one
 * another. Replies build on the state at their arrival, not on the one the request began with.
 */
#include "agent_list_cubit.h"

#include "core/utils/whole_pages.h"
#include "cubits/agent_list/agent_labels.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/delete_agent_use_case.h"
#include "feature/domain/usecases/user/resend_email_verification_agent_use_case.h"
#include "injection/service_locator.h"

#include <QVariantMap>

namespace {

// The works of the requests: each owns its arguments and never touches the holder.
QCoro::Task<QList<UserEntity>> agentListPage(AgentListUseCase& agents, AgentParam param) {
    co_return co_await agents.invoke(param);
}

QCoro::Task<QList<GroupEntity>> agentListGroupPage(AgentGroupUseCase& groups, qint64 page) {
    GroupListParam param;
    param.page = page;
    param.pageSize = AgentListCubit::groupPageSize;
    co_return co_await groups.invoke(param);
}

QCoro::Task<QString> agentListDelete(DeleteAgentUseCase& remove, QList<qint64> userIds) {
    co_return co_await remove.invoke(userIds);
}

QCoro::Task<QString> agentListResend(ResendEmailVerificationAgentUseCase& resend, QString email) {
    co_return co_await resend.invoke(email);
}

// False when nobody is signed in, and for a role outside 1 to 3, such as 4.
bool managesAgents(const std::optional<UserEntity>& user) {
    return user && user->roleId >= 1 && user->roleId <= 3;
}

// The key is the text that AgentFilter holds, so an empty key stands for no filter.
QVariantMap agentListOption(const QString& key, const QString& label) {
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}};
}

} // namespace

// Takes the use cases and the account from the service locator; the other constructor does all the
// wiring.
AgentListCubit::AgentListCubit(QObject* parent)
    : AgentListCubit(di().get<AgentListUseCase>(), di().get<DeleteAgentUseCase>(),
                     di().get<AgentGroupUseCase>(), di().get<ResendEmailVerificationAgentUseCase>(),
                     di().get<AccountHelper>(), parent) {}

AgentListCubit::AgentListCubit(AgentListUseCase& agents, DeleteAgentUseCase& deleteAgents,
                               AgentGroupUseCase& groups,
                               ResendEmailVerificationAgentUseCase& resend, AccountHelper& account,
                               QObject* parent)
    : Cubit(AgentListState{}, parent)
    , m_agents(agents)
    , m_deleteAgents(deleteAgents)
    , m_groups(groups)
    , m_resend(resend)
    , m_account(account)
    , m_rows([](const UserEntity& agent) { return agent.userId; }, this) {
    // These four read the holder's state, so their values can change while the rows stay the same.
    // Their role numbers are kept for showRows, which has to announce them itself.
    m_markRoles = {
        m_rows.addExtraRole(
            "selected", [this](const UserEntity& a, int) { return state().isSelected(a.userId); }),
        m_rows.addExtraRole("locked",
                            [this](const UserEntity& a, int) { return state().isLocked(a); }),
        m_rows.addExtraRole(
            "deleting", [this](const UserEntity& a, int) { return state().isDeleting(a.userId); }),
        m_rows.addExtraRole(
            "resending", [this](const UserEntity& a, int) { return state().isResending(a.email); }),
    };
    // This role and the three label roles below depend on the row alone, so they are not among the
    // marks that showRows announces.
    m_rows.addExtraRole("canResend",
                        [](const UserEntity& a, int) { return AgentListState::canResend(a); });
    m_rows.addExtraRole("roleLabel",
                        [](const UserEntity& a, int) { return agent_labels::roleName(a.roleId); });
    m_rows.addExtraRole("groupLabel", [](const UserEntity& a, int) {
        return agent_labels::groupsLabel(a.usersGroups);
    });
    m_rows.addExtraRole("groupNames", [](const UserEntity& a, int) {
        return QVariant(agent_labels::groupNames(a.usersGroups));
    });
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this, &AgentListCubit::loadMore);
    connect(this, &CubitBase::stateChanged, this, &AgentListCubit::showRows);
    connect(&m_account, &AccountHelper::userChanged, this, &AgentListCubit::followAccount);
    // Takes over the user who is already signed in, as userChanged only tells of later changes. It
    // runs after the connections, so a state emitted here already reaches showRows.
    followAccount();
}

void AgentListCubit::setPageSize(int size) {
    if (size < 1 || size == m_pageSize)
        return;
    // The new size counts from the next page request; the rows shown are not asked for again here.
    m_pageSize = size;
    emit pageSizeChanged();
}

void AgentListCubit::followAccount() {
    AgentListState next = state();
    const std::optional<UserEntity>& user = m_account.user();
    next.selfId = user ? user->userId : -1;
    next.canManage = managesAgents(user);
    // A row that the new user may not tick loses its tick.
    next.selectedIds.removeIf([&](qint64 id) {
        // Asks next instead of state(), because isLocked must compare with the selfId set above.
        // An id whose row is no longer shown is dropped as well.
        const UserEntity* agent = next.find(id);
        return !agent || next.isLocked(*agent);
    });
    emitState(std::move(next));
}

void AgentListCubit::load() {
    requestPage(state().loadingFirstPage(state().filter));
}

void AgentListCubit::applyFilter(const QString& search, const QString& roleId,
                                 const QString& groupId) {
    requestPage(state().loadingFirstPage({search, roleId, groupId}));
}

void AgentListCubit::refreshAgentList() {
    emitEffect(Effect::other(QStringLiteral("filtersCleared")));
    requestPage(state().loadingFirstPage({}));
}

void AgentListCubit::loadMore() {
    // A view may ask repeatedly while it scrolls: during a load, after a failure or at the end of
    // the list this does nothing, so no second request starts.
    if (state().canLoadMore())
        requestPage(state().loadingNextPage());
}

// Expects a state from loadingFirstPage or loadingNextPage, whose filter and nextPage decide what
// is asked. The parameters are filled before that state is moved into emitState.
void AgentListCubit::requestPage(AgentListState loading) {
    AgentParam param;
    param.page = loading.pageToAsk(m_pageSize);
    param.pageSize = m_pageSize;
    param.search = loading.filter.search;
    param.roleId = loading.filter.roleId;
    param.groupId = loading.filter.groupId;
    emitState(std::move(loading));
    request(
        agentListPage(m_agents, std::move(param)),
        [this, pageSize = param.pageSize](QList<UserEntity> agents) {
            emitState(state().withPage(agents, pageSize));
        },
        [this](const RequestFailure& failure) {
            emitState(state().failedWith(failure.message));
            emitEffect(Effect::toastError(failure.message));
        });
}

void AgentListCubit::getAllGroup() {
    AgentListState loading = state();
    loading.groupsStatus = DataStatusEnum::loading;
    emitState(std::move(loading));
    // The page reader captures the use case and not this, so the work itself stays clear of the
    // holder.
    AgentGroupUseCase* groups = &m_groups;
    request(
        m_groupLane,
        whole_pages::read<GroupEntity>(
            groupPageSize, [groups](qint64 page) { return agentListGroupPage(*groups, page); }),
        [this](QList<GroupEntity> all) {
            AgentListState next = state();
            next.groupsStatus = DataStatusEnum::loaded;
            next.groups = std::move(all);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            // Groups from an earlier read stay in the state; only their status changes.
            AgentListState next = state();
            next.groupsStatus = DataStatusEnum::failed;
            emitState(std::move(next));
            emitEffect(Effect::toastError(failure.message));
        });
}

void AgentListCubit::toggleSelected(qint64 userId) {
    const UserEntity* agent = state().find(userId);
    if (!agent)
        return;
    if (state().isLocked(*agent)) {
        // The own row is tested first, so a signed-in Super Admin who ticks the own row is told
        // about that and not about the role.
        emitEffect(Effect::toastError(agent->userId == state().selfId
                                          ? qtTrId("agents_locked_self")
                                          : qtTrId("agents_locked_super_admin")));
        return;
    }
    emitState(state().toggled(userId));
}

void AgentListCubit::toggleAllSelected() {
    emitState(state().allToggled());
}

void AgentListCubit::deleteAgent(qint64 userId) {
    const UserEntity* agent = state().find(userId);
    if (!state().canManage || !agent || state().isLocked(*agent) || state().isDeleting(userId))
        return;
    AgentListState next = state();
    next.deletingIds.append(userId);
    emitState(std::move(next));
    // The lane is created on first use. A std::map keeps its elements in place when others are
    // added, so this reference stays valid while deletes of other agents start.
    deleteAgents({userId}, false, m_deleteLanes[userId]);
}

void AgentListCubit::deleteSelected() {
    if (!state().canManage || state().bulkDeleting || state().selectedIds.isEmpty())
        return;
    AgentListState next = state();
    next.bulkDeleting = true;
    // Copied before next is moved away, which fixes the request to the rows ticked now, whatever
    // is ticked later. Locks need no check here: toggled and allToggled leave locked rows out, and
    // followAccount drops those that become locked.
    const QList<qint64> userIds = next.selectedIds;
    emitState(std::move(next));
    deleteAgents(userIds, true, m_bulkLane);
}

void AgentListCubit::deleteAgents(const QList<qint64>& userIds, bool bulk, RequestLane& lane) {
    // Clears this request's mark, whatever the outcome.
    auto settled = [this, userIds, bulk]() {
        AgentListState next = state();
        if (bulk)
            next.bulkDeleting = false;
        else
            next.deletingIds.removeIf([&](qint64 id) { return userIds.contains(id); });
        return next;
    };
    request(
        lane, agentListDelete(m_deleteAgents, userIds),
        [this, userIds, bulk, settled](const QString&) {
            // The mark and the rows go in one state, so a deleted row never shows again without
            // its mark.
            AgentListState next = settled().withoutAgents(userIds);
            const bool reload = bulk || next.rows.isEmpty();
            emitState(std::move(next));
            emitEffect(Effect::toastSuccess(qtTrId("agents_deleted")));
            // A bulk delete shows page 1 again; an emptied list would offer nothing to scroll
            // to; a page on its way was read where the rows were before the delete.
            if (reload)
                load();
            else if (state().status == DataStatusEnum::loading)
                requestPage(state());
        },
        [this, settled](const RequestFailure& failure) {
            emitState(settled());
            emitEffect(Effect::toastError(failure.message));
        });
}

void AgentListCubit::resendEmailVerification(const QString& email) {
    const UserEntity* agent = nullptr;
    for (const UserEntity& row : state().rows)
        if (row.email == email)
            agent = &row;
    // Only a shown agent can be sent a mail, one request per address at a time, and not while its
    // own delete is under way. The agent pointer leads into the state's rows, so it is not used
    // after emitState.
    if (!state().canManage || !agent || !AgentListState::canResend(*agent) ||
        state().isResending(email) || state().isDeleting(agent->userId))
        return;
    AgentListState next = state();
    next.resendingEmails.append(email);
    emitState(std::move(next));
    auto settled = [this, email]() {
        AgentListState after = state();
        // One removal is enough, since the check above lets an address in only once.
        after.resendingEmails.removeOne(email);
        return after;
    };
    request(
        m_resendLanes[email], agentListResend(m_resend, email),
        [this, settled](const QString&) {
            emitState(settled());
            emitEffect(Effect::toastSuccess(qtTrId("agents_resend_done")));
        },
        [this, settled](const RequestFailure& failure) {
            emitState(settled());
            emitEffect(Effect::toastError(failure.message));
        });
}

// Role 2 has a label in the rows but no option here.
QVariantList AgentListCubit::roleOptions() const {
    return {agentListOption({}, qtTrId("quick_filter_all")),
            agentListOption(QStringLiteral("1"), agent_labels::roleName(1)),
            agentListOption(QStringLiteral("3"), agent_labels::roleName(3)),
            agentListOption(QStringLiteral("4"), agent_labels::roleName(4))};
}

// Ids become text to match AgentFilter, unlike the numeric keys of groupItems. Before getAllGroup
// has brought groups, "All" is the only option.
QVariantList AgentListCubit::groupOptions() const {
    QVariantList options{agentListOption({}, qtTrId("quick_filter_all"))};
    for (const GroupEntity& group : state().groups)
        options.append(agentListOption(QString::number(group.groupId), group.groupName));
    return options;
}

void AgentListCubit::showRows() {
    // Announced before the rows change, so a view that reaches the new end asks again.
    m_rows.setCanFetchMore(state().canLoadMore());
    // Many changes touch only marks or status. While the state and the model share one list, the
    // rows are not set again.
    if (!state().rows.isSharedWith(m_rows.items()))
        m_rows.setItems(state().rows);
    // The state doesn't tell which mark changed, so all four are announced each time. as_const
    // keeps the loop from detaching the list.
    for (const int role : std::as_const(m_markRoles))
        m_rows.extraRoleChanged(role);
}
