pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The desktop shortcut picker above the composer: the quick replies of the chosen category,
// with its own search header unless the composer text is itself a "/" search. Arrow Down from
// the composer enters the list, Up and Down walk it (no wrap), Enter picks the focused row.
Rectangle {
    id: menu
    objectName: "shortcutMenuTablet"

    // The composer text (decides whether the header shows).
    property string composerText: ""
    property int selectedCategory: 0
    readonly property bool showHeader: !composerText.startsWith("/")
    readonly property ShortcutListKeys keys: keys
    readonly property real maxListHeight: (Window.window ? Window.window.height : 720) * 0.3

    signal pick(var shortcut)
    signal close()

    implicitHeight: layout.implicitHeight + 2 * Scaled.h(8)
    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor
    focus: true

    Component.onCompleted: {
        ShortcutsCubit.load(0, "")
        ShortcutCategoryCubit.load()
        Qt.callLater(menu.takeFocusWhenEmpty)
    }
    // Opened without a "/" query, the picker takes the keyboard from the composer.
    function takeFocusWhenEmpty() {
        if (composerText === "")
            forceActiveFocus()
    }

    ShortcutListKeys {
        id: keys
        onPicked: (row) => menu.pick(ShortcutsCubit.state.shortcuts[row])
        onFocusedRowChanged: {
            const row = list.itemAtIndex(keys.focusedRow)
            if (row)
                row.forceActiveFocus()
        }
    }
    Connections {
        target: ShortcutsCubit
        function onStateChanged() {
            if (ShortcutsCubit.state.loading)
                keys.listLoading()
            else if (ShortcutsCubit.state.hasData)
                keys.listLoaded(ShortcutsCubit.state.shortcuts.length)
        }
    }

    Column {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.h(8)
        spacing: Scaled.h(8)

        Row {
            id: header
            objectName: "shortcutHeader"
            visible: menu.showHeader
            width: parent.width
            spacing: Scaled.w(8)

            CategoryShortcutDropdown {
                width: header.width / 4
                value: String(menu.selectedCategory)
                onChanged: (value) => {
                    menu.selectedCategory = parseInt(value)
                    menu.forceActiveFocus()
                }
            }
            CustomTextField {
                id: search
                objectName: "shortcutSearch"
                width: header.width - header.width / 4 - apply.width - closeButton.width
                       - 3 * header.spacing
                hintText: qsTrId("shortcut_search_hint")
            }
            CustomButton {
                id: apply
                objectName: "shortcutApply"
                width: Scaled.w(96)
                height: Scaled.h(36)
                title: qsTrId("shortcut_apply")
                onTap: {
                    menu.forceActiveFocus()
                    ShortcutsCubit.load(menu.selectedCategory, search.text)
                }
            }
            SquareIconButton {
                id: closeButton
                objectName: "shortcutClose"
                icon: ImagesPath.url("assets/svg/ic_close.svg")
                onTap: menu.close()
            }
        }

        Item {
            width: parent.width
            height: Math.min(menu.maxListHeight,
                             ShortcutsCubit.state.hasData && ShortcutsCubit.state.shortcuts.length > 0
                             ? list.contentHeight : Scaled.h(56))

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
                model: ShortcutsCubit.state.hasData ? ShortcutsCubit.state.shortcuts : []
                boundsBehavior: Flickable.StopAtBounds
                // One load holds at most 50 rows: all of them stay built, so the keyboard can
                // reach a row before it scrolls into view.
                cacheBuffer: 50 * Scaled.h(56)
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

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
                    width: list.width - Scaled.w(10)
                    shortcut: modelData
                    focused: row.activeFocus
                    onPick: (shortcut) => menu.pick(shortcut)
                    // Every key stops here; only presses act, a held key moves once.
                    Keys.onPressed: (event) => {
                        event.accepted = true
                        const move = keys.rowKey(row.index, event.key, true, event.isAutoRepeat)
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
    }
}
