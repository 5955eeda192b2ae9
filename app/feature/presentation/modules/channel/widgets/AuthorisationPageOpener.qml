import QtQuick
import Pelnari.Channel

// Pushes the phone authorisation page for each authorisation the holder has
// opened, except TikTok Shop's, which the system's own application takes.
Item {
    id: opener

    property string shown: ""

    readonly property bool opened: ChannelCubit.state.connectSucceeded
                                   && ChannelCubit.state.pageAddress !== ""
                                   && ChannelCubit.state.connectChannelId !== 131076
    onOpenedChanged: {
        if (opener.opened && ChannelCubit.state.pageAddress !== opener.shown) {
            opener.shown = ChannelCubit.state.pageAddress
            pages.push(page, { address: opener.shown })
        }
    }

    ChannelNavigator { id: pages; owner: opener }
    Component {
        id: page
        WebViewMobileScreen {}
    }
}
