import QtQuick.Controls.Basic

// The line between groups of the inbox's actions menu; hidden, it takes no room.
MenuSeparator {
    height: visible ? implicitHeight : 0
}
