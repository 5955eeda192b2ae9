import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One row of a tooltip bubble: an optional 16-unit icon and one line of text.
Row {
    id: row

    property url image
    property string text: ""

    spacing: String(image) !== "" ? Scaled.r(6) : 0

    TintedImage {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(16); height: width
        fillMode: Image.Stretch
        picture: row.image
        visible: String(row.image) !== ""
    }
    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Scaled.w(50), Math.min(implicitWidth, Scaled.w(150)))
        text: row.text
        elide: Text.ElideRight
        maximumLineCount: 1
        color: AppTheme.palette.inkOnLight
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(12)
        font.weight: AppTextStyles.title.weight
    }
}
