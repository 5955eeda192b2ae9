import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// An expiring store: channel icon, channel and store name, the expiry date when there is one,
// and the link that re-authorises it.
StoreDialogRow {
    id: row
    objectName: "reauthorizationStore" + index

    required property int index
    required property var channelName
    required property var storeName
    required property var storeId
    required property string expiryDate

    signal tap(var storeId)

    texts: [
        CustomText {
            objectName: "reauthorizationStoreName"
            width: parent.width
            text: (row.channelName ?? "") + " - " + (row.storeName ?? "")
            font.weight: Font.Bold
            elide: Text.ElideRight
            maxLines: 1
            color: AppTheme.textTheme.bodyMedium.color
        },
        CustomText {
            objectName: "reauthorizationStoreExpiry"
            width: parent.width
            visible: row.expiryDate !== ""
            text: qsTrId("reauthorize_expired_at") + " " + row.expiryDate
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.error
        },
        CustomText {
            objectName: "reauthorizationStoreLink"
            text: qsTrId("reauthorize_click")
            fontSize: Scaled.sp(12)
            font.underline: true
            color: AppTheme.palette.infoBlue
        }
    ]

    TapHandler { onTapped: row.tap(row.storeId) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
