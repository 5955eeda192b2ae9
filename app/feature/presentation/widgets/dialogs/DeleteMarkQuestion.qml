import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The delete mark over a delete question, both centred; the question wraps.
Column {
    id: question

    property alias message: messageText.text
    property alias messageName: messageText.objectName
    property real markSize: Scaled.r(30)
    property real gap: Scaled.h(20)
    property alias fontSize: messageText.font.pixelSize
    property alias fontWeight: messageText.font.weight

    TintedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: question.markSize; height: width
        picture: ImagesPath.url("assets/svg/icon_delete.svg")
    }
    Item { width: 1; height: question.gap }
    Text {
        id: messageText
        textFormat: Text.PlainText
        width: parent.width
        leftPadding: Scaled.w(16)
        rightPadding: Scaled.w(16)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
    }
}
