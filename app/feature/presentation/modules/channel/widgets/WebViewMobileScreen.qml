import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone page of a marketplace authorisation. This program has no browser of its own: the
// holder has opened the page in the system's browser (https only), and this page waits over
// the screen until the seller comes back through the app's link. The cross closes it without
// a result.
Item {
    id: page
    objectName: "webViewMobileScreen"

    property string address: ""
    // true: the seller came back through the link; false: the cross closed the page.
    signal finished(bool returned)

    signal back()

    Rectangle { anchors.fill: parent; color: AppTheme.colors.scaffoldBackgroundColor }

    Connections {
        target: ChannelCubit
        function onAuthorisationFinished() {
            page.finished(true)
            page.back()
        }
    }

    ChannelMobileAppBar {
        id: bar
        width: parent.width
        leading: 2
        title: page.address !== "" ? new URL(page.address).host : ""
        onBack: { page.finished(false); page.back() }
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: parent.height / 5
        x: Scaled.w(24)
        width: parent.width - 2 * Scaled.w(24)
        spacing: Scaled.h(20)
        AppLoading {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.r(50)
            height: width
        }
        CustomText {
            objectName: "webViewWaiting"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("channel_authorisation_waiting")
        }
    }
}
