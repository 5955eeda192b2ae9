import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// One saved view: its name and count; a tap chooses it, the dots open Edit and Delete.
ViewMainItem {
    id: item

    required property var modelData
    required property int index
    readonly property var view: modelData

    signal editRequested()
    signal deleteRequested()

    objectName: "viewItem" + index
    title: view.viewName ?? ""
    count: String(view.totalChat ?? 0)

    // The question opens once the menu has closed.
    Timer { id: afterClose; interval: 0; onTriggered: item.deleteRequested() }

    Rectangle {
        objectName: "viewItemMenu" + item.index
        width: Scaled.r(28)
        height: width
        radius: Scaled.r(6)
        color: "transparent"
        border.color: AppTheme.colors.dividerColor

        InboxGlyph {
            anchors.centerIn: parent
            kind: InboxGlyph.Dots
            size: Scaled.r(16)
            color: AppTheme.colors.iconColor
        }
        // Takes the press, so that the row does not choose the view as well.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: menu.popup(parent, 0, parent.height)
        }

        Menu {
            id: menu
            objectName: "viewItemActions"
            width: Scaled.w(140)
            background: ActionsMenuBackground {}

            ActionsChatEntry {
                objectName: "viewItemEdit" + item.index
                text: qsTrId("views_edit")
                iconSource: ImagesPath.url("assets/svg/ic_edit_black.svg")
                onTriggered: item.editRequested()
            }
            ActionsChatEntry {
                objectName: "viewItemDelete" + item.index
                text: qsTrId("kit_delete")
                iconSource: ImagesPath.url("assets/svg/ic_delete_red.svg")
                tint: AppTheme.colors.error
                textColor: AppTheme.colors.error
                onTriggered: afterClose.start()
            }
        }
    }
}
