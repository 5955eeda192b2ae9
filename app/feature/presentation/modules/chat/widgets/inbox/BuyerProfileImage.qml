import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A row's avatar (the picture, or the initials on the row's colour) with the sentiment badge
// on its bottom-left corner; hovering the badge names the sentiment.
Item {
    id: profile

    required property buyerItemView view

    implicitWidth: Scaled.r(46)
    implicitHeight: Scaled.r(46)

    CustomProfilePicture {
        anchors.fill: parent
        imageUrl: profile.view.avatarUrl
        name: profile.view.initialsName
        color: profile.view.avatarColor
        fontSize: Scaled.sp(18)
    }

    Rectangle {
        id: sentiment
        objectName: "buyerItemSentiment"
        x: -Scaled.r(2)
        y: parent.height - height + Scaled.r(2)
        width: Scaled.r(18)
        height: width
        radius: width / 2
        visible: profile.view.sentimentShown
        color: AppTheme.colors.surface
        border.width: AppTheme.dark ? 0.1 : 0.5
        border.color: AppTheme.colors.dividerColor

        CustomImage {
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            source: profile.view.sentimentIcon
        }
        HoverHandler { id: sentimentHover }
        ToolTip.visible: sentimentHover.hovered && profile.view.sentimentTitle !== ""
        ToolTip.text: profile.view.sentimentTitle

        // Slides in when it first shows.
        transform: Translate { id: slide }
        onVisibleChanged: if (visible) slideIn.restart()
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
}
