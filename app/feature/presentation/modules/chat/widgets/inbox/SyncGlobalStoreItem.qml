import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A troubled store in the sync-all dialog: channel icon, channel and store name, and the red
// "troubled" pill. A tap does nothing.
StoreDialogRow {
    id: row
    objectName: "syncGlobalStore" + index

    required property int index
    required property var channelName
    required property var storeName

    textsRightMargin: Scaled.w(16) + pill.width + Scaled.w(12)
    texts: [
        CustomText {
            objectName: "syncGlobalStoreChannel"
            width: parent.width
            text: row.channelName ?? ""
            font.weight: Font.Bold
            elide: Text.ElideRight
            maxLines: 1
            color: AppTheme.textTheme.bodyMedium.color
        },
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
    ]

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
}
