import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One tag of the tag list: its radio, chip and name; for admins, delete and edit on custom
// tags. A tap anywhere on the row picks it.
Item {
    id: item

    // The tag list's row (TagsState.rows).
    required property var modelData
    property real selectedTagId: -1
    property bool admin: false
    readonly property bool managed: admin && !modelData.priority

    signal picked(var tagId)
    signal editRequested(var row)
    signal deleteRequested(var row)

    implicitHeight: Scaled.h(52)

    // The edit and delete buttons see their taps first but do not take them from the row.
    TapHandler {
        onTapped: (point) => {
            // Not `visible`: a button's own tap may have closed the list already.
            const onButtons = item.managed
                    && buttons.contains(buttons.mapFromItem(null, point.scenePosition))
            if (!onButtons)
                item.picked(item.modelData.tagId)
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(10)

        Rectangle {
            objectName: "tagRadio"
            readonly property bool on: item.modelData.tagId === item.selectedTagId
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: on ? AppTheme.colors.primary : AppTheme.colors.iconColor
            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: AppTheme.colors.primary
                visible: parent.on
            }
        }
        TagClip {
            id: chip
            objectName: "tagChip"
            anchors.verticalCenter: parent.verticalCenter
            text: item.modelData.chip ?? ""
            color: item.modelData.chipColour
            fontSize: Scaled.sp(10)
        }
        CustomText {
            objectName: "tagName"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (item.managed ? buttons.width + parent.spacing : 0)
            text: item.modelData.tagName ?? ""
            elide: Text.ElideRight
            maxLines: 1
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            visible: item.managed
            spacing: Scaled.w(4)
            DeleteButton {
                objectName: "tagDelete"
                onTap: item.deleteRequested(item.modelData)
            }
            EditButton {
                objectName: "tagEdit"
                onTap: item.editRequested(item.modelData)
            }
        }
    }

    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 0
        bottomMargin: 0
    }
}
