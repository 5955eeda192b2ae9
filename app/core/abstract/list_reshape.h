#pragma once

#include "core/abstract/fenwick_tree.h"

#include <vector>

// The structural steps that turn an old list into a new one, given which old row each new row
// keeps (or none). Rows before `prefix` and the last `suffix` rows are the same on both sides.
// Steps come in this order: removals (bottom up), then moves and inserts in the new order.
// Kept rows on one longest increasing subsequence stay where they are; every other kept row
// moves once, and neighbouring rows that move or arrive together form one step.
class ListReshape {
public:
    struct Step {
        enum Kind { Remove, Move, Insert };
        Kind kind = Remove;
        int row = 0;         // first row of the step, in the list as it is before the step
        int count = 0;       // number of rows
        int destination = 0; // Move: the row they go before, in the list as it is before it
        int oldFirst = 0;    // Remove, Move: first old row (inside the window)
        int newFirst = 0;    // Move, Insert: first new row (inside the window)
    };

    // Where a row of the list (as it is now) comes from: an old row or a new one.
    struct Source {
        bool incoming = false;
        int index = 0;
    };

    // keptOld[j] is the old row (inside the window) that new row `prefix + j` keeps, or -1.
    ListReshape(int prefix, int suffix, int oldWindow, std::vector<int> keptOld);

    // The next step, or false when the list has its new shape. Call apply() after each step.
    // All removals come before the first move or insert.
    bool nextRemoval(Step& step);
    bool nextMoveOrInsert(Step& step);
    void apply(const Step& step);
    // How many move steps nextMoveOrInsert() gives at most.
    int moveSteps() const { return m_moveSteps; }
    // Puts an insert held back while other steps were applied at its place in the list now.
    void placeInsert(Step& step) const;

    int rowCount() const { return m_prefix + m_slots.total() + m_suffix; }
    Source sourceOfRow(int row) const;
    // Where kept old row `oldRow` stands in the list now.
    int rowOfOld(int oldRow) const;
    // The old row that new row `row` keeps, or -1 for a new row.
    int oldRowOf(int row) const;

private:
    void layOutSlots();
    int moveRunLength(int newRow) const;

    int m_prefix;
    int m_suffix;
    int m_oldWindow;
    std::vector<int> m_keptOld;  // new row -> old row
    std::vector<int> m_newOfOld; // old row -> new row, or -1 when removed
    std::vector<bool> m_stays;   // per old row
    // Every old row has a slot; every new row that moves or arrives has one too, right after
    // the last staying row before it. A slot holds 1 while its row is in the list.
    std::vector<int> m_slotOfOld;
    std::vector<int> m_slotOfNew;
    std::vector<int> m_ownerOfSlot; // >= 0: old row; < 0: new row -(j + 1)
    FenwickTree m_slots{{}};
    int m_moveSteps = 0;
    int m_removalCursor;
    int m_newCursor = 0;
};
