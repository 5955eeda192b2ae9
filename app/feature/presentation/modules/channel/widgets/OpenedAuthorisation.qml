import QtQuick
import Pelnari.Widgets
import Pelnari.Channel

// Opens the phone authorisation page for each authorisation the holder has opened, except
// TikTok Shop's, which the system's own application takes.
Item {
    id: opener

    property string shown: ""

    readonly property bool opened: ChannelCubit.state.connectSucceeded
                                   && ChannelCubit.state.pageAddress !== ""
                                   && ChannelCubit.state.connectChannelId !== 131076
    onOpenedChanged: {
        if (opener.opened && ChannelCubit.state.pageAddress !== opener.shown) {
            opener.shown = ChannelCubit.state.pageAddress
            Pages.openOwned(opener, page, { address: opener.shown })
        }
    }

    Component {
        id: page
        WebViewMobileScreen {}
    }
}
