import QtQuick
import Pelnari.Core
import Pelnari.KitExample

// One conversation of the example inbox: buyer, store, last message and unread count, from the
// row's roles. A field the backend left out reads null and shows nothing. A click selects the
// row through the nearest inbox holder.
Rectangle {
    id: row

    required property int index
    required property var buyerId
    required property var buyerName
    required property var storeName
    required property var lastMessage
    required property var unreadMessageCount
    required property bool selected

    readonly property color mainText: AppTheme.textTheme.bodyMedium.color
    readonly property color dimmedText: AppTheme.textTheme.bodySmall.color

    objectName: "exampleInboxRow" + index
    implicitHeight: Scaled.h(68)
    color: selected ? AppTheme.colors.highlightColor
                    : area.containsMouse ? AppTheme.colors.hoverColor : "transparent"

    Rectangle {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(40)
        height: width
        radius: width / 2
        color: AppTheme.colors.primary

        Text {
            anchors.centerIn: parent
            text: row.buyerName ? row.buyerName.charAt(0) : ""
            color: AppTheme.colors.onSecondary
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(16)
            font.weight: Font.Bold
        }
    }

    Text {
        id: name
        objectName: "exampleInboxRowName"
        anchors.left: avatar.right
        anchors.leftMargin: Scaled.w(12)
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(13)
        width: Math.min(implicitWidth, badge.x - x - Scaled.w(160))
        text: row.buyerName ?? ""
        elide: Text.ElideRight
        color: row.mainText
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
        font.weight: Font.DemiBold
    }

    Text {
        objectName: "exampleInboxRowStore"
        anchors.left: name.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: badge.left
        anchors.rightMargin: Scaled.w(12)
        anchors.baseline: name.baseline
        text: row.storeName ?? ""
        elide: Text.ElideRight
        color: row.dimmedText
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(12)
    }

    Text {
        objectName: "exampleInboxRowMessage"
        anchors.left: name.left
        anchors.right: badge.left
        anchors.rightMargin: Scaled.w(12)
        anchors.top: name.bottom
        anchors.topMargin: Scaled.h(4)
        text: row.lastMessage ?? ""
        maximumLineCount: 1
        elide: Text.ElideRight
        color: row.dimmedText
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(13)
    }

    Rectangle {
        id: badge
        objectName: "exampleInboxRowUnread"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        visible: (row.unreadMessageCount ?? 0) > 0
        width: Math.max(height, count.implicitWidth + Scaled.w(12))
        height: Scaled.r(22)
        radius: height / 2
        color: AppTheme.colors.primary

        Text {
            id: count
            anchors.centerIn: parent
            text: row.unreadMessageCount ?? ""
            color: AppTheme.colors.onSecondary
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
            font.weight: Font.Bold
        }
    }

    Rectangle {
        anchors.left: name.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: AppTheme.components.dividerThickness
        color: AppTheme.components.dividerColor
    }

    MouseArea {
        id: area
        objectName: "exampleInboxRowArea" + row.index
        anchors.fill: parent
        hoverEnabled: true
        onClicked: ExampleInboxCubit.select(row.buyerId)
    }
}
