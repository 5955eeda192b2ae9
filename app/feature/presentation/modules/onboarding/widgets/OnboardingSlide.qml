import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One phone slide: its picture when it has one, its title (24 on the first slide, 16 on the
// others) and its subtitle.
Item {
    id: slide

    property bool first: false
    property string title: ""
    property string subtitle: ""
    property string image: ""

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Scaled.h(12)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: slide.image !== ""
            width: Scaled.r(180)
            height: Scaled.r(180)
            source: slide.image
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: slide.title
            color: AppTheme.textTheme.titleMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: slide.first ? Scaled.sp(24) : Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: slide.subtitle !== ""
            text: slide.subtitle
            color: slide.first ? AppTheme.textTheme.bodyMedium.color : AppTheme.palette.quietGrey
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(16)
        }
    }
}
