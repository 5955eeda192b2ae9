import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// The three-dot button of one conversation and the menu it opens. On a row it shows while the
// row is hovered or its menu is open; in a header it always shows.
Item {
    id: button

    property bool alwaysShow: false
    property var conversation: null
    property real margin: 0
    property bool inHeader: false
    readonly property bool menuOpen: menu.opened

    implicitWidth: Scaled.r(20) + 2 * margin
    implicitHeight: Scaled.r(20)
    visible: alwaysShow || menuOpen

    Rectangle {
        objectName: "actionsBuyerButtonFace"
        anchors.centerIn: parent
        width: Scaled.r(20)
        height: width
        radius: width / 2
        color: AppTheme.components.inputFill
        InboxGlyph {
            anchors.centerIn: parent
            kind: InboxGlyph.Dots
            size: Scaled.r(14)
            color: AppTheme.colors.iconColor
        }
        TapHandler { onTapped: menu.popup(button, 0, button.height) }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Menu {
        id: menu
        objectName: "actionsBuyerMenu"
        width: Scaled.w(220)
        background: Rectangle {
            implicitWidth: Scaled.w(220)
            radius: Scaled.r(8)
            color: AppTheme.components.popupMenuColor.a > 0 ? AppTheme.components.popupMenuColor
                                                            : AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }
        // The conversation's entries go here.
    }
}
