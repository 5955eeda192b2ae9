import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The chart-reading box of one chart row: a tap picks a picture of the chart and the
// backend's reading fills the row. While it reads, the box shows the file and a moving bar
// and ignores taps.
Rectangle {
    id: box

    property var row: null
    readonly property var reader: reading.reader

    objectName: "chartReadingBox"
    width: LayoutScale.isMobile ? Scaled.r(70) : Scaled.r(90)
    height: width
    radius: Scaled.r(8)
    color: AppTheme.components.inputFill
    border.width: 1
    border.color: AppTheme.components.inputEnabledBorder

    ChartReading { id: reading; row: box.row }
    EffectToasts { target: box.reader }

    MouseArea {
        anchors.fill: parent
        enabled: box.reader !== null && !box.reader.state.loading
        onClicked: box.reader.uploadImageChart()
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - Scaled.w(8)
        spacing: Scaled.h(4)
        TintedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.r(24)
            height: width
            picture: ImagesPath.url("assets/svg/image-upload.svg")
            tint: AppTheme.colors.iconColor
        }
        Text {
            objectName: "chartReadingText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: box.reader && box.reader.state.loading ? box.reader.state.fileName
                                                         : qsTrId("assistant_add_image")
            wrapMode: Text.WrapAnywhere
            maximumLineCount: box.reader && box.reader.state.loading ? 2 : 1
            elide: Text.ElideRight
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(10)
        }
        ProgressBar {
            objectName: "chartReadingProgress"
            visible: box.reader !== null && box.reader.state.loading
            width: parent.width
            indeterminate: true
        }
    }
}
