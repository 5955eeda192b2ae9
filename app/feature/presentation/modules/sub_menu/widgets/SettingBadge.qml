import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A settings entry's badge: its symbol in white on a square in its colour (0 message,
// 1 sound notification, 2 theme, 3 environment).
Rectangle {
    id: badge

    property int entry: 0

    readonly property real glyph: Scaled.r(16)

    width: Scaled.r(28)
    height: width
    radius: Scaled.r(4)
    color: [AppTheme.colors.primary, AppTheme.palette.positive, AppTheme.palette.neutralGrey,
            AppTheme.palette.negative][entry] ?? AppTheme.palette.neutralGrey

    TintedImage {
        anchors.centerIn: parent
        visible: badge.entry === 0 || badge.entry === 3
        width: badge.glyph
        height: width
        picture: ImagesPath.url(badge.entry === 0 ? "assets/svg/ic_question_answer.svg"
                                                  : "assets/images/management-outlined_uselected.svg")
        tint: AppTheme.palette.onFill
    }
    // A bell, and a circle half filled for contrast.
    Item {
        anchors.centerIn: parent
        visible: badge.entry === 1 || badge.entry === 2
        width: badge.glyph
        height: badge.glyph
        PathGlyph {
            anchors.fill: parent
            viewSize: 16
            strokeColor: AppTheme.palette.onFill
            strokeWidth: Math.max(1, badge.glyph / 10)
            fillColor: badge.entry === 1 ? AppTheme.palette.onFill : "transparent"
            path: badge.entry === 1
                  ? "M 8 2 C 5 2 4 4.5 4 7 L 4 10 L 2.5 12 L 13.5 12 L 12 10 L 12 7 C 12 4.5 11 2 8 2 Z M 6.5 13.5 L 9.5 13.5 C 9.5 14.5 8.8 15 8 15 C 7.2 15 6.5 14.5 6.5 13.5 Z"
                  : "M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z"
        }
        PathGlyph {
            anchors.fill: parent
            visible: badge.entry === 2
            viewSize: 16
            strokeColor: "transparent"
            fillColor: AppTheme.palette.onFill
            path: "M 8 1.5 A 6.5 6.5 0 0 1 8 14.5 Z"
        }
    }
}
