/*
 * Keeps the focused row apart from the row that last handled a key, and reports both through one
 * `changed` signal. A load resets them, `outsideKey` then leads into the list and `rowKey` moves
 * on from there.
 */
#include "shortcut_list_keys.h"

#include <Qt>

void ShortcutListKeys::listLoading() {
    m_rows = 0;
    m_current = -1;
    m_focused = -1;
    emit changed();
}

void ShortcutListKeys::listLoaded(int rows) {
    m_rows = rows;
    if (m_focused >= rows)
        m_focused = -1;
    emit changed();
}

void ShortcutListKeys::focusLeft() {
    if (m_focused == -1)
        return;
    m_focused = -1;
    emit changed();
}

void ShortcutListKeys::focus(int row) {
    m_focused = row;
    emit changed();
}

bool ShortcutListKeys::outsideKey(int key) {
    // `m_current` returns to -1 only in `listLoading`, so once a row has handled a key this entry
    // stays shut until the next load.
    if (key != Qt::Key_Down || m_rows == 0 || m_current != -1)
        return false;
    focus(0);
    return true;
}

int ShortcutListKeys::rowKey(int row, int key, bool pressed, bool autoRepeat) {
    if (!pressed || autoRepeat || row < 0 || row >= m_rows)
        return 0;
    // With three rows, Down on row 1 focuses row 2 and returns 1; Down on row 2 only records the
    // row and returns 0.
    m_current = row;
    if (key == Qt::Key_Down && row + 1 < m_rows) {
        focus(row + 1);
        return 1;
    }
    if (key == Qt::Key_Up && row > 0) {
        focus(row - 1);
        return -1;
    }
    if (key == Qt::Key_Return)
        emit picked(row);
    emit changed();
    return 0;
}
