/*
 * Computes the next state of an agent list from the current one: each transition copies the state,
 * changes the copy and returns it, so the caller decides when to emit it. A page load takes two
 * steps, first loadingFirstPage or loadingNextPage, then withPage or failedWith, and nextPage
 * carries the kind of load between them.
 */
#include "agent_list_state.h"

#include "core/abstract/numbered_pages.h"

#include <QVariantMap>
#include <utility>

bool AgentListState::allSelected() const {
    int selectable = 0;
    for (const UserEntity& agent : rows) {
        if (isLocked(agent))
            continue;
        ++selectable;
        if (!selectedIds.contains(agent.userId))
            return false;
    }
    // A list that is empty or holds only locked rows counts as not all selected.
    return selectable > 0;
}

QVariantList AgentListState::groupItems() const {
    QVariantList items;
    for (const GroupEntity& group : groups)
        items.append(QVariantMap{{QStringLiteral("key"), group.groupId},
                                 {QStringLiteral("entry"), group.groupName}});
    return items;
}

// The pointer leads into this state's rows and must not outlive them.
const UserEntity* AgentListState::find(qint64 userId) const {
    for (const UserEntity& agent : rows)
        if (agent.userId == userId)
            return &agent;
    return nullptr;
}

AgentListState AgentListState::loadingFirstPage(AgentFilter next) const {
    AgentListState state = *this;
    state.status = DataStatusEnum::loading;
    state.nextPage = false;
    state.message.clear();
    state.filter = std::move(next);
    // The end of the list under the new filter is not known yet. The old rows and ticks stay until
    // withPage replaces them.
    state.hasMore = true;
    return state;
}

AgentListState AgentListState::loadingNextPage() const {
    AgentListState state = *this;
    state.status = DataStatusEnum::loading;
    state.nextPage = true;
    state.message.clear();
    return state;
}

qint64 AgentListState::pageToAsk(qint64 pageSize) const {
    return nextPage ? numbered_pages::nextPage(rows.size(), pageSize) : 1;
}

AgentListState AgentListState::withPage(const QList<UserEntity>& agents, qint64 pageSize) const {
    AgentListState state = *this;
    state.status = DataStatusEnum::loaded;
    if (!nextPage) {
        state.rows = {};
        // Ticks belong to the rows being replaced; a further page keeps them.
        state.selectedIds.clear();
    }
    state.hasMore = numbered_pages::append(state.rows, agents, pageSize,
                                           [](const UserEntity& a) { return a.userId; });
    return state;
}

AgentListState AgentListState::failedWith(QString text) const {
    AgentListState state = *this;
    state.status = DataStatusEnum::failed;
    state.message = std::move(text);
    return state;
}

AgentListState AgentListState::withoutAgents(const QList<qint64>& userIds) const {
    AgentListState state = *this;
    state.rows.removeIf([&](const UserEntity& agent) { return userIds.contains(agent.userId); });
    state.selectedIds.removeIf([&](qint64 id) { return userIds.contains(id); });
    return state;
}

AgentListState AgentListState::toggled(qint64 userId) const {
    const UserEntity* agent = find(userId);
    if (!agent || isLocked(*agent))
        return *this;
    AgentListState state = *this;
    // removeOne tells whether the id was ticked, so one call both tests and unticks.
    if (!state.selectedIds.removeOne(userId))
        state.selectedIds.append(userId);
    return state;
}

AgentListState AgentListState::allToggled() const {
    AgentListState state = *this;
    // Read before the ticks are cleared. With agents 1 (locked), 2 and 3 and only 2 ticked, this
    // is false and 2 and 3 end up ticked; the next call unticks both.
    const bool untick = allSelected();
    state.selectedIds.clear();
    if (untick)
        return state;
    for (const UserEntity& agent : rows)
        if (!isLocked(agent))
            state.selectedIds.append(agent.userId);
    return state;
}
