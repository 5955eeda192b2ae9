import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One shipment event: the day's header where a day starts, a marker with the line down to the
// day's next event, and the time (WIB), status and description.
Item {
    id: event

    required property var modelData
    required property int index

    objectName: "trackingOrderItem" + index
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width

        CustomText {
            objectName: "trackingDayHeader"
            visible: event.modelData.header !== ""
            width: parent.width
            text: event.modelData.header
            font.weight: Font.Bold
            bottomPadding: Scaled.h(8)
        }
        Item {
            width: parent.width
            height: texts.implicitHeight

            Rectangle {
                id: marker
                width: Scaled.r(20); height: width
                radius: width / 2
                color: AppTheme.colors.primaryColor
            }
            Rectangle {
                objectName: "trackingLine"
                visible: !event.modelData.lastOfDay
                anchors.top: marker.bottom
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: marker.horizontalCenter
                width: 2
                color: AppTheme.colors.primaryColor
            }
            Column {
                id: texts
                anchors.left: marker.right
                anchors.leftMargin: Scaled.w(12)
                anchors.right: parent.right
                spacing: Scaled.h(2)
                bottomPadding: LayoutScale.isMobile ? Scaled.h(8) : Scaled.h(10)
                CustomText {
                    objectName: "trackingTime"
                    visible: event.modelData.time !== ""
                    text: event.modelData.time
                    fontSize: Scaled.sp(12)
                }
                CustomText {
                    visible: event.modelData.status !== null
                    width: parent.width
                    text: event.modelData.status ?? ""
                    maxLines: 1
                    fontSize: Scaled.sp(11)
                    font.weight: Font.DemiBold
                }
                CustomText {
                    width: parent.width
                    text: event.modelData.description
                    wrapMode: Text.Wrap
                    maxLines: 2
                    fontSize: Scaled.sp(12)
                    color: AppTheme.colors.hintColor
                }
            }
        }
    }
}
