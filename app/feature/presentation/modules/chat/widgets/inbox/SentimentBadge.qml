import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The sentiment badge on a row's avatar; hovering it names the sentiment. Slides in when it
// first shows.
Rectangle {
    id: sentiment
    objectName: "buyerItemSentiment"

    property buyerItemView view
    // Counted up when a reused list row shows another conversation: it slides in again.
    property int replays: 0

    width: Scaled.r(18)
    height: width
    radius: width / 2
    visible: sentiment.view.sentimentShown
    color: AppTheme.colors.surface
    border.width: AppTheme.dark ? 0.1 : 0.5
    border.color: AppTheme.colors.dividerColor

    CustomImage {
        anchors.fill: parent
        anchors.margins: 1
        fillMode: Image.PreserveAspectFit
        source: sentiment.view.sentimentIcon
    }
    HoverHandler { id: sentimentHover }
    ToolTip.visible: sentimentHover.hovered && sentiment.view.sentimentTitle !== ""
    ToolTip.text: sentiment.view.sentimentTitle

    // Slides in when it first shows.
    transform: Translate { id: slide }
    onVisibleChanged: if (visible) slideIn.restart()
    onReplaysChanged: if (visible) slideIn.restart()
    Component.onCompleted: if (visible) slideIn.restart()
    NumberAnimation {
        id: slideIn
        target: slide
        property: "x"
        from: -Scaled.r(6)
        to: 0
        duration: 200
    }
}
