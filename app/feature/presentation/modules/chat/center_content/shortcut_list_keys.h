#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Keyboard walk through the desktop shortcut picker's rows: Arrow Down from outside the list
// enters it at the first row (once per load), Up and Down move one row and stop at the ends,
// Enter picks. A held key moves one step only.
class ShortcutListKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY changed)
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY changed)
public:
    // How far the list scrolls for one step, in logical pixels.
    static constexpr int stepPixels = 56;

    using QObject::QObject;

    int rowCount() const { return m_rows; }
    // The row that last handled a key; -1 for none.
    int currentRow() const { return m_current; }
    // The row that has the keyboard focus; -1 for none.
    int focusedRow() const { return m_focused; }

    // A load started: the rows and the walk are gone.
    Q_INVOKABLE void listLoading();
    // A load ended with this many rows (the walk's position stays).
    Q_INVOKABLE void listLoaded(int rows);
    // The focus left the rows (a click in the composer, for instance).
    Q_INVOKABLE void focusLeft();

    // A key-down seen application-wide; true when it moved the focus onto the first row. It is
    // never consumed.
    Q_INVOKABLE bool outsideKey(int key);

    // A key event on the focused row `row`; every one of them is consumed. Returns the
    // scroll step it asks for (-1 up, +1 down, 0 none) and emits `picked` for Enter.
    Q_INVOKABLE int rowKey(int row, int key, bool pressed, bool autoRepeat);

signals:
    void changed();
    void picked(int row);

private:
    void focus(int row);

    int m_rows = 0;
    int m_current = -1;
    int m_focused = -1;
};
