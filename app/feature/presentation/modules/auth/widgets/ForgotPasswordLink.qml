import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "Lupa password?", blue and underlined, right-aligned by its parent.
CustomText {
    signal activated()

    objectName: "forgotPasswordLink"
    text: qsTrId("auth_forgot_link")
    color: AppTheme.palette.link
    font.underline: true

    TapHandler { onTapped: parent.activated() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
