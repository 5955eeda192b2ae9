pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone shortcut picker above the composer: a titled panel with its close button, its own
// search column unless the composer text is itself a "/" search, and the quick replies. The
// whole panel takes at most half the window's height and scrolls.
Rectangle {
    id: menu
    objectName: "shortcutMenuMobile"

    // The composer text (decides whether the search column shows).
    property string composerText: ""
    property int selectedCategory: 0
    readonly property bool showHeader: !composerText.startsWith("/")
    readonly property real maxHeight: (Window.window ? Window.window.height : 720) * 0.5

    signal pick(var shortcut)
    signal close()

    implicitHeight: Math.min(maxHeight, layout.implicitHeight + 2 * Scaled.h(12))
    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    Component.onCompleted: {
        ShortcutsCubit.load(0, "")
        ShortcutCategoryCubit.load()
    }

    Flickable {
        id: panel
        objectName: "shortcutPanel"
        anchors.fill: parent
        anchors.topMargin: Scaled.h(12)
        anchors.bottomMargin: Scaled.h(12)
        contentHeight: layout.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

        // A tap on the background takes the focus from the search field, which puts the
        // on-screen keyboard away.
        MouseArea {
            width: panel.width
            height: Math.max(panel.height, panel.contentHeight)
            onClicked: menu.forceActiveFocus()
        }

        Column {
            id: layout
            x: Scaled.w(12)
            width: panel.width - 2 * Scaled.w(12)
            spacing: Scaled.h(8)

            Item {
                width: parent.width
                height: closeButton.height

                CustomText {
                    objectName: "shortcutTitle"
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("shortcut_title")
                    fontSize: Scaled.sp(16)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                CloseCrossButton {
                    id: closeButton
                    objectName: "shortcutClose"
                    anchors.right: parent.right
                    radius: Scaled.r(6)
                    iconSize: Scaled.r(16)
                    tint: AppTheme.textTheme.bodyMedium.color
                    onTap: menu.close()
                }
            }
            Column {
                id: header
                objectName: "shortcutHeader"
                visible: menu.showHeader
                width: parent.width
                spacing: Scaled.h(8)

                CustomTextField {
                    id: search
                    objectName: "shortcutSearch"
                    width: parent.width
                    hintText: qsTrId("shortcut_search_hint")
                }
                CategoryShortcutDropdown {
                    width: parent.width
                    value: String(menu.selectedCategory)
                    onChanged: (value) => menu.selectedCategory = parseInt(value)
                }
                CustomButton {
                    objectName: "shortcutApply"
                    width: parent.width
                    height: Scaled.h(36)
                    title: qsTrId("shortcut_apply")
                    onTap: ShortcutsCubit.load(menu.selectedCategory, search.text)
                }
            }
            ShortcutListArea {
                width: parent.width
                height: implicitHeight
                emptyHeight: Scaled.h(100)
                scrolls: false
                onPick: (shortcut) => menu.pick(shortcut)
            }
        }
    }
}
