import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A troubled store in the sync-all dialog: channel icon, channel and store name, and the red
// "troubled" pill. A tap does nothing.
Item {
    id: row
    objectName: "syncGlobalStore" + index

    required property int index
    required property var channelName
    required property var storeName
    required property string channelIcon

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
        anchors.right: pill.left
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(2)

        CustomText {
            objectName: "syncGlobalStoreChannel"
            width: parent.width
            text: row.channelName ?? ""
            font.weight: Font.Bold
            elide: Text.ElideRight
            maxLines: 1
            color: AppTheme.textTheme.bodyMedium.color
        }
        CustomText {
            objectName: "syncGlobalStoreName"
            width: parent.width
            text: row.storeName ?? ""
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maxLines: 2
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.hintColor
        }
    }

    Rectangle {
        id: pill
        objectName: "syncGlobalStoreTroubled"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: pillText.implicitWidth + 2 * Scaled.w(10)
        height: pillText.implicitHeight + 2 * Scaled.h(4)
        radius: height / 2
        color: AppTheme.palette.errorWash
        CustomText {
            id: pillText
            anchors.centerIn: parent
            text: " • " + qsTrId("sync_all_troubled")
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.error
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
