import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An expiring store: channel icon, channel and store name, the expiry date when there is one,
// and the link that re-authorises it.
Item {
    id: row
    objectName: "reauthorizationStore" + index

    required property int index
    required property var channelName
    required property var storeName
    required property var storeId
    required property string channelIcon
    required property string expiryDate

    signal tap(var storeId)

    implicitHeight: Math.max(texts.implicitHeight, Scaled.r(32)) + 2 * Scaled.h(10)

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(28)
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        source: row.channelIcon !== "" ? ImagesPath.url(row.channelIcon) : ""
    }

    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(2)

        CustomText {
            objectName: "reauthorizationStoreName"
            width: parent.width
            text: (row.channelName ?? "") + " - " + (row.storeName ?? "")
            font.weight: Font.Bold
            elide: Text.ElideRight
            maxLines: 1
            color: AppTheme.textTheme.bodyMedium.color
        }
        CustomText {
            objectName: "reauthorizationStoreExpiry"
            width: parent.width
            visible: row.expiryDate !== ""
            text: qsTrId("reauthorize_expired_at") + " " + row.expiryDate
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.error
        }
        CustomText {
            objectName: "reauthorizationStoreLink"
            text: qsTrId("reauthorize_click")
            fontSize: Scaled.sp(12)
            font.underline: true
            color: AppTheme.palette.infoBlue
        }
    }

    TapHandler { onTapped: row.tap(row.storeId) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Rectangle {
        anchors.bottom: parent.bottom
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
