pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The list area of both shortcut pickers: a spinner while loading, the not-found text for an
// empty result, else the rows in the order received. A load that failed or has not started
// shows nothing. With `keys` the rows take the desktop keyboard walk.
Item {
    id: area
    objectName: "shortcutListArea"

    property ShortcutListKeys keys: null
    // The height while no row shows; the not-found text and the spinner are centred in it.
    property real emptyHeight: Scaled.h(56)
    // False when the panel around the list scrolls instead: the list is then as tall as its
    // rows.
    property bool scrolls: true
    readonly property ListView list: list
    readonly property bool hasRows: ShortcutsCubit.state.hasData
                                    && ShortcutsCubit.state.shortcuts.length > 0

    signal pick(var shortcut)

    implicitHeight: hasRows ? list.contentHeight : emptyHeight

    BusyIndicator {
        objectName: "shortcutLoading"
        anchors.centerIn: parent
        running: visible
        visible: ShortcutsCubit.state.loading
    }
    CustomText {
        objectName: "shortcutEmpty"
        anchors.centerIn: parent
        visible: ShortcutsCubit.state.hasData && ShortcutsCubit.state.shortcuts.length === 0
        text: qsTrId("shortcut_not_found")
        color: AppTheme.colors.hintColor
    }
    ListView {
        id: list
        objectName: "shortcutList"
        anchors.fill: parent
        clip: true
        visible: ShortcutsCubit.state.hasData
        interactive: area.scrolls
        model: ShortcutsCubit.state.hasData ? ShortcutsCubit.state.shortcuts : []
        boundsBehavior: Flickable.StopAtBounds
        // One load holds at most 50 rows: all of them stay built, so the keyboard can reach a
        // row before it scrolls into view.
        cacheBuffer: 50 * Scaled.h(56)
        ScrollBar.vertical: ScrollBar {
            policy: area.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        NumberAnimation {
            id: step
            target: list
            property: "contentY"
            duration: 150
            easing.type: Easing.InOutQuad
        }

        delegate: ShortcutItem {
            id: row
            required property var modelData
            required property int index
            objectName: "shortcutRow" + index
            width: list.width - (area.scrolls ? Scaled.w(10) : 0)
            shortcut: modelData
            focused: area.keys !== null && row.activeFocus
            onPick: (shortcut) => area.pick(shortcut)
            // Every key stops here; only presses act, a held key moves once.
            Keys.enabled: area.keys !== null
            Keys.onPressed: (event) => {
                event.accepted = true
                const move = area.keys.rowKey(row.index, event.key, true, event.isAutoRepeat)
                if (move === 0)
                    return
                step.stop()
                step.to = Math.max(0, Math.min(list.contentHeight - list.height,
                                               list.contentY + move * 56))
                step.start()
            }
            Keys.onReleased: (event) => { event.accepted = true }
        }
    }
}
