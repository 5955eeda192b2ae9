import QtQuick
import Pelnari.Channel

// Opens the phone authorisation page over its parent for each authorisation the holder has
// opened, except TikTok Shop's, which the system's own application takes.
Item {
    id: opener

    property string shown: ""
    // How many of its pages are open now.
    property int showing: 0

    readonly property bool opened: ChannelCubit.state.connectSucceeded
                                   && ChannelCubit.state.pageAddress !== ""
                                   && ChannelCubit.state.connectChannelId !== 131076
    onOpenedChanged: {
        if (opener.opened && ChannelCubit.state.pageAddress !== opener.shown) {
            opener.shown = ChannelCubit.state.pageAddress
            const shownPage = page.createObject(opener.parent, { address: opener.shown }) as WebViewMobileScreen
            opener.showing += 1
            shownPage.closed.connect(() => { opener.showing -= 1 })
            shownPage.open()
        }
    }

    Component {
        id: page
        WebViewMobileScreen { onClosed: destroy() }
    }
}
