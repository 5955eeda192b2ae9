import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// Its content opens a menu right under it on a tap. `items` are the entries' texts; choosing
// one reports its index, closing the menu without a choice reports `canceled`.
Item {
    id: menuButton

    property var items: []
    property real childPadding: 0
    default property alias content: holder.data
    readonly property bool menuOpen: menu.opened

    signal opened()
    signal canceled()
    signal chosen(int index)

    implicitWidth: holder.childrenRect.width + 2 * childPadding
    implicitHeight: holder.childrenRect.height + 2 * childPadding

    Item { id: holder; anchors.fill: parent; anchors.margins: menuButton.childPadding }
    MouseArea { anchors.fill: parent; onClicked: menu.popup(menuButton, 0, menuButton.height) }

    Menu {
        id: menu
        objectName: "customMenuPopup"
        property bool picked: false

        width: LayoutScale.isMobile ? implicitWidth
                                    : Math.min(implicitWidth, LayoutScale.windowWidth * 0.3)
        background: Rectangle {
            implicitWidth: Scaled.w(160)
            radius: Scaled.r(8)
            color: AppTheme.components.popupMenuColor.a > 0 ? AppTheme.components.popupMenuColor
                                                            : AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }
        onAboutToShow: { picked = false; menuButton.opened() }
        onClosed: if (!picked) menuButton.canceled()

        Repeater {
            model: menuButton.items
            MenuItem {
                required property int index
                required property string modelData
                objectName: "customMenuItem" + index
                text: modelData
                onTriggered: { menu.picked = true; menuButton.chosen(index) }
            }
        }
    }
}
