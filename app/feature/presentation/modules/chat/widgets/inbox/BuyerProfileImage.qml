import QtQuick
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

    // Made only for the rows that show a sentiment.
    Loader {
        id: sentiment
        x: -Scaled.r(2)
        y: parent.height - height + Scaled.r(2)
        active: profile.view.sentimentShown
        sourceComponent: SentimentBadge {}
    }
    Binding { target: sentiment.item; property: "view"; value: profile.view }
    Binding { target: sentiment.item; property: "replays"; value: profile.replays }

    // A reused list row shows another conversation: its badge slides in as a new row's does.
    property int replays: 0
    function replay() { replays += 1 }
}
