/*
 * Keeps one group's agents, search, selection and removals in step with the backend. open() comes
 * first: it sets the group id and the filter that later requests start from, and requestPage()
 * sends nothing while the id is negative. Paging and selection rules are left to AgentListState,
 * so the handlers here copy the whole state, replace its list and emit the copy. stateChanged then
 * leads to showRows(), which brings the row model up to date.
 */
#include "group_detail_cubit.h"

#include "cubits/agent_list/agent_labels.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/usecases/group/remove_agent_from_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

namespace {

QCoro::Task<QList<UserEntity>> groupDetailPage(AgentListUseCase& agents, AgentParam param) {
    co_return co_await agents.invoke(param);
}

// The parameter is owned by the coroutine, since remove() returns before the backend answers; the
// use case must outlive the request.
QCoro::Task<QString> groupDetailRemove(RemoveAgentFromGroupUseCase& remove,
                                       GroupRemoveAgentParam param) {
    co_return co_await remove.invoke(param);
}

} // namespace

GroupDetailCubit::GroupDetailCubit(QObject* parent)
    : GroupDetailCubit(di().get<AgentListUseCase>(), di().get<RemoveAgentFromGroupUseCase>(),
                       di().get<AccountHelper>(), Clock::system(), parent) {}

GroupDetailCubit::GroupDetailCubit(AgentListUseCase& agents, RemoveAgentFromGroupUseCase& remove,
                                   AccountHelper& account, Clock& clock, QObject* parent)
    : Cubit(GroupDetailState{}, parent)
    , m_agents(agents)
    , m_remove(remove)
    , m_account(account)
    , m_clock(clock)
    , m_rows([](const UserEntity& agent) { return agent.userId; }, this) {
    // Selection lives in the state, outside the agents' rows, so showRows() needs this role id to
    // announce a changed tick.
    m_selectedRole = m_rows.addExtraRole(
        "selected", [this](const UserEntity& a, int) { return state().list.isSelected(a.userId); });
    m_rows.addExtraRole("roleLabel",
                        [](const UserEntity& a, int) { return agent_labels::roleName(a.roleId); });
    m_rows.addExtraRole("groupLabel", [](const UserEntity& a, int) {
        return agent_labels::groupsLabel(a.usersGroups);
    });
    m_rows.addExtraRole("groupNames", [](const UserEntity& a, int) {
        return QVariant(agent_labels::groupNames(a.usersGroups));
    });
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this, &GroupDetailCubit::loadMore);
    connect(this, &CubitBase::stateChanged, this, &GroupDetailCubit::showRows);
}

void GroupDetailCubit::open(const QVariantMap& group) {
    // A search typed for the group shown before is not this group's.
    m_searchTimer.reset();
    // Starts from a default state and not from a copy, so rows, ticks and search text of the group
    // shown before do not carry over.
    GroupDetailState next;
    next.groupId = group.value(QStringLiteral("groupId")).toLongLong();
    next.groupName = group.value(QStringLiteral("groupName")).toString();
    next.count = group.value(QStringLiteral("totalAgent")).toLongLong();
    next.list.guarded = false;
    const std::optional<UserEntity>& user = m_account.user();
    // Decided anew at each open: a user with role 3 may remove agents, role 4 or no user may not.
    next.list.canManage = user && user->roleId >= 1 && user->roleId <= 3;
    // Set in the filter because searches and further pages build on it, which keeps them within
    // this group.
    next.list.filter.groupId = QString::number(next.groupId);
    emitState(std::move(next));
    load();
}

void GroupDetailCubit::search(const QString& text) {
    // The new timer takes the place of the waiting one. Typing "a" and 200 ms later "ab" sends one
    // request, 500 ms after "ab".
    m_searchTimer = m_clock.singleShot(std::chrono::milliseconds(searchDelayMs), [this, text] {
        // The filter is read when the timer fires and only its text is replaced, so the group id
        // stays in it.
        AgentFilter filter = state().list.filter;
        filter.search = text;
        requestPage(state().list.loadingFirstPage(std::move(filter)));
    });
}

// Reloads under the filter in force, so a search already applied survives removals and saved
// edits.
void GroupDetailCubit::load() {
    requestPage(state().list.loadingFirstPage(state().list.filter));
}

void GroupDetailCubit::loadMore() {
    if (state().list.canLoadMore())
        requestPage(state().list.loadingNextPage());
}

void GroupDetailCubit::requestPage(AgentListState loading) {
    // The id is -1 until open() has run, and there is no group to ask for.
    if (state().groupId < 0)
        return;
    AgentParam param;
    // Page, search text and group id are all taken from `loading` before it is moved into the
    // state below.
    param.page = loading.pageToAsk(pageSize);
    param.pageSize = pageSize;
    param.search = loading.filter.search;
    param.groupId = loading.filter.groupId;
    GroupDetailState next = state();
    next.list = std::move(loading);
    emitState(std::move(next));
    // Both handlers start from the state at reply time and touch only its list, so a count lowered
    // meanwhile is kept.
    request(
        groupDetailPage(m_agents, std::move(param)),
        [this](QList<UserEntity> agents) {
            GroupDetailState page = state();
            page.list = page.list.withPage(agents, pageSize);
            emitState(std::move(page));
        },
        [this](const RequestFailure& failure) {
            GroupDetailState failed = state();
            failed.list = failed.list.failedWith(failure.message);
            emitState(std::move(failed));
            emitEffect(Effect::toastError(failure.message));
        });
}

void GroupDetailCubit::toggleSelected(qint64 userId) {
    GroupDetailState next = state();
    next.list = next.list.toggled(userId);
    emitState(std::move(next));
}

void GroupDetailCubit::toggleAllSelected() {
    GroupDetailState next = state();
    next.list = next.list.allToggled();
    emitState(std::move(next));
}

// An id that is not among the loaded agents is ignored.
void GroupDetailCubit::removeAgent(qint64 userId) {
    if (state().list.find(userId))
        remove({userId});
}

void GroupDetailCubit::removeSelected() {
    remove(state().list.selectedIds);
}

// For group 7, saved groups {3, 7} keep the count, while {3} or an empty list lowers it from 12 to
// 11. The count is corrected here because a page reply brings agents only and never sets it.
void GroupDetailCubit::agentSaved(const QVariantList& groupIds) {
    bool stays = false;
    for (const QVariant& id : groupIds)
        stays = stays || id.toLongLong() == state().groupId;
    if (!stays) {
        GroupDetailState next = state();
        // The count stops at 0, even if the total given to open() was too low.
        next.count = std::max<qint64>(0, next.count - 1);
        emitState(std::move(next));
    }
    load();
}

void GroupDetailCubit::remove(const QList<qint64>& userIds) {
    // One flag covers single and bulk removals, so a second one is dropped until the first has
    // been answered.
    if (!state().list.canManage || state().removing || userIds.isEmpty())
        return;
    GroupDetailState marked = state();
    marked.removing = true;
    emitState(std::move(marked));
    GroupRemoveAgentParam param;
    param.groupId = state().groupId;
    param.agentIds = userIds;
    // Number and text are fixed at sending and captured by value; `userIds` is a reference that
    // the reply handler could not rely on.
    const qint64 removed = userIds.size();
    const QString told = qtTrId(m_phone ? "groups_agent_deleted" : "groups_agents_removed");
    // The lane of its own keeps a removal apart from page requests, which go on through search and
    // scrolling.
    request(
        m_removeLane, groupDetailRemove(m_remove, std::move(param)),
        [this, removed, told](const QString&) {
            GroupDetailState next = state();
            next.removing = false;
            next.count = std::max<qint64>(0, next.count - removed);
            // The whole selection goes, also after a single removal, so no removed agent stays
            // ticked while page 1 loads again.
            next.list.selectedIds.clear();
            emitState(std::move(next));
            emitEffect(Effect::toastSuccess(told));
            load();
        },
        [this](const RequestFailure& failure) {
            // Count and selection are left alone, so the user can try the same removal again.
            GroupDetailState next = state();
            next.removing = false;
            emitState(std::move(next));
            emitEffect(Effect::toastError(failure.message));
        });
}

void GroupDetailCubit::showRows() {
    m_rows.setCanFetchMore(state().list.canLoadMore());
    // A changed tick or count leaves the list shared with the model, and the rows need not be set
    // again.
    if (!state().list.rows.isSharedWith(m_rows.items()))
        m_rows.setItems(state().list.rows);
    m_rows.extraRoleChanged(m_selectedRole);
}
