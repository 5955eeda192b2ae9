import QtQuick
import Pelnari.Widgets

// The title bar of the phone channel pages, its parts named for the channel tests.
PhoneTitleBar {
    backName: "channelAppBarBack"
    titleName: "channelAppBarTitle"
}
