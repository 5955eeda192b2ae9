import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One choice of a settings list: a radio mark, a 10-unit gap and the name, a thin line below.
// A tap anywhere on the row chooses it. Children stand under the name (the custom address).
Item {
    id: row

    property string text: ""
    property bool checked: false
    default property alias below: extra.data

    signal chosen()

    implicitHeight: Math.max(Scaled.h(48), content.implicitHeight + Scaled.h(24))

    TapHandler { onTapped: row.chosen() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(10)
        Rectangle {
            objectName: "radioMark"
            // Level with the name, not with what stands under it.
            y: (name.height - height) / 2
            width: Scaled.r(18)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: Math.max(1, Scaled.r(2))
            border.color: row.checked ? AppTheme.colors.primary : AppTheme.colors.hintColor
            Rectangle {
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: AppTheme.colors.primary
                visible: row.checked
            }
        }
        Column {
            id: label
            width: parent.width - Scaled.r(18) - Scaled.w(10)
            spacing: extra.height > 0 ? Scaled.h(8) : 0
            CustomText {
                id: name
                width: parent.width
                text: row.text
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Column {
                id: extra
                width: parent.width
            }
        }
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        kind: CustomDivider.Soft
        topMargin: 0
        bottomMargin: 0
    }
}
