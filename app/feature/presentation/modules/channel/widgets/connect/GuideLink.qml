import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// A link to an integration guide page. Without a configured page it is not shown; a page the
// system cannot open gets the error toast.
CustomText {
    id: link

    property string url: ""

    visible: link.url !== ""
    color: AppTheme.palette.link
    wrapMode: Text.WordWrap

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: ConnectGuide.open(link.url)
    }
}
