import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A group's stores: "-" or "0 Store", the one store with its channel icon, or their number in
// violet with every store in a tooltip.
Item {
    id: stores

    property string label: ""
    property string icon: ""
    property var tips: []
    property real maxWidth: Scaled.w(200)

    implicitWidth: tips.length > 1 ? tip.implicitWidth : single.implicitWidth
    implicitHeight: Scaled.h(24)

    Row {
        id: single
        anchors.verticalCenter: parent.verticalCenter
        visible: stores.tips.length <= 1
        spacing: Scaled.w(4)
        CustomImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(14); height: width
            visible: stores.icon !== ""
            source: stores.icon
            fillMode: Image.PreserveAspectFit
        }
        CustomText {
            objectName: "groupStoreName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, stores.maxWidth - Scaled.r(18))
            text: stores.label
            maxLines: 1
            fontSize: Scaled.sp(13)
        }
    }
    CountTip {
        id: tip
        objectName: "groupStoresTip"
        visible: stores.tips.length > 1
        items: stores.tips.map(row => ({ image: row.image !== "" ? ImagesPath.url(row.image) : "",
                                         text: row.text }))
        text: stores.label
        countName: "groupStoreCount"
    }
}
