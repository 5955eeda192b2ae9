import QtQuick
import Pelnari.Core

// "Lupa password?", blue and underlined, right-aligned by its parent.
Text {
    textFormat: Text.PlainText
    signal activated()

    objectName: "forgotPasswordLink"
    text: qsTrId("auth_forgot_link")
    color: AppTheme.palette.link
    font.underline: true
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(14)

    TapHandler { onTapped: parent.activated() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
