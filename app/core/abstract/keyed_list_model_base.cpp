/*
 * Turns a reshape plan into the signals a view expects and merges row changes into ranges. While
 * reshape() runs, m_reshape makes rowCount() follow the plan step by step. Removals go first; then
 * moves and inserts go one by one, or a large reorder becomes one layout change. Changed rows
 * gather in a pending range until flushChangedRows() sends it.
 */
#include "core/abstract/keyed_list_model_base.h"

#include "core/abstract/list_reshape.h"

#include <QVariantMap>
#include <algorithm>

int KeyedListModelBase::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // The stored list is still the old one while a plan is announced, so a view asking mid-signal
    // needs the plan's count.
    return m_reshape ? m_reshape->rowCount() : storedRowCount();
}

QVariant KeyedListModelBase::get(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    const QModelIndex at = index(row);
    const QHash<int, QByteArray> names = roleNames();
    QVariantMap record;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() != "modelData")
            record.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return record;
}

bool KeyedListModelBase::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_canFetchMore;
}

void KeyedListModelBase::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        emit fetchMoreRequested();
}

void KeyedListModelBase::reshape(ListReshape& plan) {
    Q_ASSERT_X(!m_reshape, "KeyedListModel", "setItems() called while announcing a change");
    m_reshape = &plan;
    ListReshape::Step step;
    while (plan.nextRemoval(step))
        announce(plan, step);
    // 64 moves are still announced singly; 65 become one layout change.
    if (plan.moveSteps() > kMostMovesAnnounced) {
        reorderAtOnce(plan);
    } else {
        while (plan.nextMoveOrInsert(step))
            announce(plan, step);
    }
    m_reshape = nullptr;
}

void KeyedListModelBase::announce(ListReshape& plan, const ListReshape::Step& step) {
    const int last = step.row + step.count - 1;
    switch (step.kind) {
    case ListReshape::Step::Remove:
        beginRemoveRows({}, step.row, last);
        // Applied between begin and end, because Qt expects the row count to change exactly there.
        plan.apply(step);
        endRemoveRows();
        break;
    case ListReshape::Step::Insert:
        beginInsertRows({}, step.row, last);
        plan.apply(step);
        endInsertRows();
        break;
    case ListReshape::Step::Move: {
        // The destination is counted before the move; Qt refuses one inside or just after the
        // block, which nextMoveOrInsert() filters out.
        const bool moving = beginMoveRows({}, step.row, last, {}, step.destination);
        Q_ASSERT(moving);
        plan.apply(step);
        if (moving)
            endMoveRows();
        break;
    }
    }
}

// A view handles thousands of single moves one by one (about 35 us each for a ListView), so a
// large reorder is one layout change; the rows that arrive are still announced as inserts.
void KeyedListModelBase::reorderAtOnce(ListReshape& plan) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Only removals have been applied yet, so each persistent index maps to an old row, whose
    // number stays valid through the moves.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> oldRows;
    oldRows.reserve(before.size());
    for (const QModelIndex& index : before)
        oldRows.push_back(plan.sourceOfRow(index.row()).index);
    std::vector<ListReshape::Step> inserts;
    ListReshape::Step step;
    while (plan.nextMoveOrInsert(step)) {
        if (step.kind == ListReshape::Step::Move)
            plan.apply(step);
        else
            inserts.push_back(step);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const int oldRow : oldRows)
        after.append(index(plan.rowOfOld(oldRow)));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    for (ListReshape::Step& insert : inserts) {
        // Later moves and earlier inserts shift the row noted when the step was made, so it is
        // computed again.
        plan.placeInsert(insert);
        announce(plan, insert);
    }
}

void KeyedListModelBase::noteRowChanged(int row, const QList<int>& roles) {
    // Rows 3, 4 and 5 with equal roles become one range; a gap or other roles sends the pending
    // range first.
    if (m_changedFirst >= 0 && row == m_changedLast + 1 && roles == m_changedRoles) {
        m_changedLast = row;
        return;
    }
    flushChangedRows();
    m_changedFirst = row;
    m_changedLast = row;
    m_changedRoles = roles;
}

void KeyedListModelBase::flushChangedRows() {
    if (m_changedFirst < 0)
        return;
    // Reset before the emit, so a flush triggered by a slot does not send the range again.
    const int first = std::exchange(m_changedFirst, -1);
    emit dataChanged(index(first), index(m_changedLast), m_changedRoles);
}

void KeyedListModelBase::announceRoleChanged(int role, std::vector<int> rows) {
    // noteRowChanged() merges only ascending neighbours: 5, 3, 4, 3 becomes 3, 4, 5 and one
    // signal.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const QList<int> roles{role};
    for (const int row : rows)
        if (row >= 0 && row < rowCount())
            noteRowChanged(row, roles);
    flushChangedRows();
}
