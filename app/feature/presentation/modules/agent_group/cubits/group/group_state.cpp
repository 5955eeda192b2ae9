/*
 * Computes the next state of the group list from the current one. The transitions are const and
 * return a changed copy, so nothing takes effect until GroupCubit emits it. One of the two loading
 * transitions comes before withPage(), which uses their nextPage flag to choose between replacing
 * and extending the rows.
 */
#include "group_state.h"

#include "core/abstract/numbered_pages.h"

#include <utility>

// The pointer leads into `rows` and is good only while this state keeps them unchanged.
const GroupEntity* GroupState::find(qint64 groupId) const {
    for (const GroupEntity& group : rows)
        if (group.groupId == groupId)
            return &group;
    return nullptr;
}

QVariantList GroupState::groupItems() const {
    QVariantList items;
    for (const GroupEntity& group : rows)
        items.append(QVariantMap{{QStringLiteral("key"), group.groupId},
                                 {QStringLiteral("entry"), group.groupName}});
    return items;
}

GroupState GroupState::loadingFirstPage() const {
    GroupState state = *this;
    state.status = DataStatusEnum::loading;
    state.nextPage = false;
    state.message.clear();
    // A list that had reached its end may page again after a reload. The old rows stay until
    // withPage() replaces them.
    state.hasMore = true;
    return state;
}

GroupState GroupState::loadingNextPage() const {
    GroupState state = *this;
    state.status = DataStatusEnum::loading;
    state.nextPage = true;
    state.message.clear();
    return state;
}

GroupState GroupState::withPage(const QList<GroupEntity>& groups, qint64 pageSize) const {
    GroupState state = *this;
    state.status = DataStatusEnum::loaded;
    if (!nextPage) {
        state.rows = {};
        // Ticks go with the old rows, as page 1 may no longer hold those groups.
        state.selectedIds.clear();
    }
    state.hasMore = numbered_pages::append(state.rows, groups, pageSize,
                                           [](const GroupEntity& g) { return g.groupId; });
    return state;
}

GroupState GroupState::failedWith(QString text) const {
    GroupState state = *this;
    state.status = DataStatusEnum::failed;
    state.message = std::move(text);
    return state;
}

GroupState GroupState::withoutGroups(const QList<qint64>& groupIds) const {
    GroupState state = *this;
    state.rows.removeIf([&](const GroupEntity& group) { return groupIds.contains(group.groupId); });
    // allSelected() compares sizes, so an id left here without its row would falsify it.
    state.selectedIds.removeIf([&](qint64 id) { return groupIds.contains(id); });
    return state;
}

GroupState GroupState::toggled(qint64 groupId) const {
    if (!find(groupId))
        return *this;
    GroupState state = *this;
    // removeOne() returns false for an id that was not ticked, so one call both tests and unticks.
    if (!state.selectedIds.removeOne(groupId))
        state.selectedIds.append(groupId);
    return state;
}

GroupState GroupState::allToggled() const {
    GroupState state = *this;
    // Asked before the selection is cleared. With 2 of 5 rows ticked all 5 become ticked; with 5
    // of 5, none.
    const bool untick = allSelected();
    state.selectedIds.clear();
    if (!untick)
        for (const GroupEntity& group : rows)
            state.selectedIds.append(group.groupId);
    return state;
}
