import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row's stores: none ("-" in the table, nothing on a card), the one store's picture and
// name, or the count of stores, which opens a bubble listing them all.
Item {
    id: stores
    objectName: "chatAssistantStores"

    required property var row
    property bool dashWhenNone: false
    property real fontSize: Scaled.sp(14)
    // The widest the one store's name may grow before it is cut.
    property real maxNameWidth: LayoutScale.windowWidth / 2
    readonly property int count: stores.row.storeCount

    implicitHeight: Scaled.h(24)
    implicitWidth: stores.count === 0 ? dash.implicitWidth
                                      : stores.count === 1 ? content.implicitWidth : countTip.implicitWidth
    visible: stores.count > 0 || stores.dashWhenNone

    CustomText {
        id: dash
        objectName: "chatAssistantNoStore"
        anchors.verticalCenter: parent.verticalCenter
        visible: stores.count === 0
        text: "-"
    }
    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        visible: stores.count === 1
        spacing: Scaled.w(4)
        CustomImage {
            visible: stores.row.storeThumb !== ""
            width: Scaled.r(16)
            height: Scaled.r(16)
            source: stores.row.storeThumb
        }
        CustomText {
            objectName: "chatAssistantStoreName"
            width: Math.min(implicitWidth, stores.maxNameWidth)
            maxLines: 1
            elide: Text.ElideRight
            fontSize: stores.fontSize
            text: stores.row.storeName
        }
    }
    CustomToolTip {
        id: countTip
        objectName: "chatAssistantStoreCount"
        anchors.verticalCenter: parent.verticalCenter
        visible: stores.count > 1
        items: stores.row.stores.map(store => ({ image: store.thumb, text: store.name }))
        CustomText {
            objectName: "chatAssistantStoreCountText"
            color: AppTheme.palette.accent
            fontSize: stores.fontSize
            text: stores.count + " " + qsTrId("assistant_store")
        }
    }
}
