/*
 * Plans how an old list becomes a new one as removals, then moves and inserts, and tracks which
 * record stands at each row meanwhile. Only the window between the common prefix and suffix is
 * planned. Old rows and the places of moving or arriving rows get fixed slots, and a Fenwick tree
 * counts the occupied ones, so a current row is the prefix plus the occupied slots before it. The
 * next...() methods produce steps; the caller applies a step before asking for the next, though
 * inserts may wait if placeInsert() renews their row.
 */
#include "core/abstract/list_reshape.h"

#include "core/abstract/longest_increasing_subsequence.h"

#include <utility>

// keptOld holds, for each new window row, the matching old window row or -1. With old A B C D and
// new D A X C it is 3, 0, -1, 2: B goes and X arrives.
ListReshape::ListReshape(int prefix, int suffix, int oldWindow, std::vector<int> keptOld)
    : m_prefix(prefix)
    , m_suffix(suffix)
    , m_oldWindow(oldWindow)
    , m_keptOld(std::move(keptOld))
    , m_newOfOld(oldWindow, -1)
    , m_removalCursor(oldWindow - 1) {
    std::vector<int> keptInNewOrder;
    keptInNewOrder.reserve(m_keptOld.size());
    for (int j = 0; j < static_cast<int>(m_keptOld.size()); ++j) {
        if (m_keptOld[j] >= 0) {
            m_newOfOld[m_keptOld[j]] = j;
            keptInNewOrder.push_back(m_keptOld[j]);
        }
    }
    // Rows already in relative order need not move: of 3, 0, 2 the subsequence 0, 2 stays, so A
    // and C stand still and only D moves.
    const std::vector<bool> inSequence = longestIncreasingSubsequence(keptInNewOrder);
    m_stays.assign(oldWindow, false);
    for (int k = 0; k < static_cast<int>(keptInNewOrder.size()); ++k)
        if (inSequence[k])
            m_stays[keptInNewOrder[k]] = true;
    layOutSlots();
    // Counts blocks as nextMoveOrInsert() will cut them, including blocks that turn out to be in
    // place already, so the number is an upper bound on announced moves.
    for (int j = 0; j < static_cast<int>(m_keptOld.size());) {
        const int old = m_keptOld[j];
        if (old < 0 || m_stays[old]) {
            ++j;
            continue;
        }
        ++m_moveSteps;
        j += moveRunLength(j);
    }
}

// Rows that stand together, in order, and move to the same place go as one block: none of them
// stays, so no slot lies between them.
int ListReshape::moveRunLength(int newRow) const {
    const int newWindow = static_cast<int>(m_keptOld.size());
    const int old = m_keptOld[newRow];
    int count = 1;
    while (newRow + count < newWindow) {
        const int following = m_keptOld[newRow + count];
        // A new row (-1) ends the run as well, since old + count is at least 1.
        if (following != old + count || m_stays[following])
            break;
        ++count;
    }
    return count;
}

// Gives old rows their slots in old order and leaves room after each staying row for the block
// that lands there. For A B C D becoming D A X C the slots are D's new place, A, X, B, C, D's old
// place, with counts 0 1 0 1 1 1.
void ListReshape::layOutSlots() {
    const int newWindow = static_cast<int>(m_keptOld.size());
    // blockSize[a + 1]: rows that move or arrive right after staying old row a (a = -1: top).
    std::vector<int> blockSize(m_oldWindow + 1, 0);
    int anchor = -1;
    for (int j = 0; j < newWindow; ++j) {
        const int old = m_keptOld[j];
        if (old >= 0 && m_stays[old])
            anchor = old;
        else
            ++blockSize[anchor + 1];
    }
    std::vector<int> blockStart(m_oldWindow + 1, 0);
    m_slotOfOld.assign(m_oldWindow, 0);
    int slot = blockSize[0];
    for (int old = 0; old < m_oldWindow; ++old) {
        m_slotOfOld[old] = slot++;
        blockStart[old + 1] = slot;
        slot += blockSize[old + 1];
    }
    m_ownerOfSlot.assign(slot, 0);
    std::vector<int> counts(slot, 0);
    for (int old = 0; old < m_oldWindow; ++old) {
        m_ownerOfSlot[m_slotOfOld[old]] = old;
        counts[m_slotOfOld[old]] = 1;
    }
    m_slotOfNew.assign(newWindow, -1);
    anchor = -1;
    int rank = 0;
    for (int j = 0; j < newWindow; ++j) {
        const int old = m_keptOld[j];
        if (old >= 0 && m_stays[old]) {
            anchor = old;
            rank = 0;
            continue;
        }
        m_slotOfNew[j] = blockStart[anchor + 1] + rank++;
        // New row j is stored as -(j + 1), so that row 0 stays distinct from old row 0.
        m_ownerOfSlot[m_slotOfNew[j]] = -(j + 1);
    }
    m_slots = FenwickTree(counts);
}

// Works from the bottom up, so a removal never shifts the rows still to be removed. If old rows 1,
// 2 and 4 go, the first step takes row 4 and the second takes rows 1 and 2 together.
bool ListReshape::nextRemoval(Step& step) {
    while (m_removalCursor >= 0 && m_newOfOld[m_removalCursor] >= 0)
        --m_removalCursor;
    if (m_removalCursor < 0)
        return false;
    int first = m_removalCursor;
    while (first > 0 && m_newOfOld[first - 1] < 0)
        --first;
    step = Step{};
    step.kind = Step::Remove;
    step.oldFirst = first;
    step.count = m_removalCursor - first + 1;
    step.row = m_prefix + m_slots.prefixSum(m_slotOfOld[first]);
    m_removalCursor = first - 1;
    return true;
}

// Walks the new window from the top. In the example, once B is gone, D moves from row 2 to 0, and
// X is then inserted at row 2, after D and A.
bool ListReshape::nextMoveOrInsert(Step& step) {
    const int newWindow = static_cast<int>(m_keptOld.size());
    while (m_newCursor < newWindow) {
        const int j = m_newCursor;
        const int old = m_keptOld[j];
        if (old >= 0 && m_stays[old]) {
            ++m_newCursor;
            continue;
        }
        step = Step{};
        step.newFirst = j;
        step.count = 1;
        if (old < 0) {
            // New rows next to each other arrive together.
            while (j + step.count < newWindow && m_keptOld[j + step.count] < 0)
                ++step.count;
            step.kind = Step::Insert;
            step.row = m_prefix + m_slots.prefixSum(m_slotOfNew[j]);
            m_newCursor += step.count;
            return true;
        }
        step.count = moveRunLength(j);
        step.kind = Step::Move;
        step.oldFirst = old;
        step.row = m_prefix + m_slots.prefixSum(m_slotOfOld[old]);
        step.destination = m_prefix + m_slots.prefixSum(m_slotOfNew[j]);
        m_newCursor += step.count;
        // Either destination leaves the order unchanged, but the rows must still pass to their new
        // slots, or later positions would be counted from the old ones.
        if (step.destination == step.row || step.destination == step.row + step.count) {
            apply(step); // already in place: nothing to announce
            continue;
        }
        return true;
    }
    return false;
}

// A move empties the old slots and fills the new ones, so the total stays the same; a removal or
// an insert does only one half.
void ListReshape::apply(const Step& step) {
    for (int i = 0; i < step.count; ++i) {
        if (step.kind != Step::Insert)
            m_slots.add(m_slotOfOld[step.oldFirst + i], -1);
        if (step.kind != Step::Remove)
            m_slots.add(m_slotOfNew[step.newFirst + i], 1);
    }
}

void ListReshape::placeInsert(Step& step) const {
    step.row = m_prefix + m_slots.prefixSum(m_slotOfNew[step.newFirst]);
}

// Suffix rows are counted from the end, since the window may have grown or shrunk. Inside the
// window, the k-th occupied slot names the owner.
ListReshape::Source ListReshape::sourceOfRow(int row) const {
    const int count = rowCount();
    if (row < m_prefix)
        return {false, row};
    if (row >= count - m_suffix)
        return {false, m_prefix + m_oldWindow + m_suffix - (count - row)};
    const int owner = m_ownerOfSlot[m_slots.findKth(row - m_prefix)];
    if (owner >= 0)
        return {false, m_prefix + owner};
    const int j = -owner - 1;
    if (m_keptOld[j] >= 0)
        return {false, m_prefix + m_keptOld[j]}; // the old record until the change is announced
    return {true, m_prefix + j};
}

// Expects an old row that is not removed: once its old slot is empty, the row is looked up through
// its new place, which a removed row lacks.
int ListReshape::rowOfOld(int oldRow) const {
    if (oldRow < m_prefix)
        return oldRow;
    const int old = oldRow - m_prefix;
    if (old >= m_oldWindow)
        return rowCount() - (m_prefix + m_oldWindow + m_suffix - oldRow);
    int slot = m_slotOfOld[old];
    const int before = m_slots.prefixSum(slot);
    if (m_slots.prefixSum(slot + 1) == before) // moved away already
        slot = m_slotOfNew[m_newOfOld[old]];
    return m_prefix + (slot == m_slotOfOld[old] ? before : m_slots.prefixSum(slot));
}

// Reads the finished new list, whatever steps were applied. With prefix 2, an old window of 4 and
// a new one of 3, new row 5 is old row 6; an arriving row gives -1.
int ListReshape::oldRowOf(int row) const {
    const int newWindow = static_cast<int>(m_keptOld.size());
    if (row < m_prefix)
        return row;
    if (row >= m_prefix + newWindow)
        return row - newWindow + m_oldWindow;
    const int old = m_keptOld[row - m_prefix];
    return old < 0 ? -1 : m_prefix + old;
}
