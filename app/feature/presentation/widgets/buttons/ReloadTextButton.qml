import QtQuick
import Pelnari.Core

// "Reload" as a text button in the primary colour.
Text {
    id: button
    textFormat: Text.PlainText

    signal reload()

    text: qsTrId("kit_reload")
    color: AppTheme.colors.primaryColor
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(14)
    padding: Scaled.r(8)
    activeFocusOnTab: true
    Keys.onReturnPressed: button.reload()

    MouseArea { anchors.fill: parent; onClicked: button.reload() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
