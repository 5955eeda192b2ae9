import QtQuick
import Pelnari.Core
import Pelnari.Channel

// Shopee (64) or TikTok Shop (131076): the seller confirms, and the screen's holder asks for
// the marketplace's authorisation page and opens it.
CustomIntegrateDialog {
    id: dialog
    objectName: "questionConnectDialog"

    channelId: 64
    readonly property bool tikTok: channelId === 131076

    channelName: tikTok ? "Tokopedia | Tiktok Shop" : "Shopee"
    logo: tikTok ? ImagesPath.iconTokopediaTiktok : "assets/svg/img_shopee.svg"
    logoHeight: tikTok ? Scaled.h(40) : Scaled.h(35)
    logoInset: tikTok ? Scaled.w(16) : 0
    sheetHeight: tikTok ? Scaled.h(272) : Scaled.h(271)
    onConfirmed: question.connect()

    ConnectQuestionContent {
        id: question
        anchors.fill: parent
        channelName: dialog.channelName
        loading: dialog.running
        narrow: dialog.narrow
        onConnect: dialog.request(() => dialog.tikTok ? ChannelCubit.onConnectTikTok()
                                                      : ChannelCubit.onConnectShopee())
    }
}
