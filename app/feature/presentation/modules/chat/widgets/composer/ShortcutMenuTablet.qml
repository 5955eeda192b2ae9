pragma ComponentBehavior: Bound
import QtQuick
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
            const row = area.list.itemAtIndex(keys.focusedRow)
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
            CloseCrossButton {
                id: closeButton
                objectName: "shortcutClose"
                width: Scaled.h(36)
                height: Scaled.h(36)
                tint: AppTheme.textTheme.bodyMedium.color
                onTap: menu.close()
            }
        }

        ShortcutListArea {
            id: area
            width: parent.width
            height: Math.min(menu.maxListHeight, implicitHeight)
            keys: menu.keys
            onPick: (shortcut) => menu.pick(shortcut)
        }
    }
}
