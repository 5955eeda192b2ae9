import QtQuick
import Pelnari.Channel

// Lazada: the screen's holder asks for the authorisation page of the typed store and
// e-mail and opens it.
CustomIntegrateDialog {
    id: dialog
    objectName: "lazadaConnectDialog"

    channelName: "Lazada"
    channelId: 4
    logo: "assets/svg/img_lazada.svg"

    onConfirmed: form.submit()

    LazadaRightContent {
        id: form
        anchors.fill: parent
        loading: dialog.running
        narrow: dialog.narrow
        onConnect: (shopName, email) =>
                   dialog.request(() => ChannelCubit.onConnectLazada(shopName, email))
    }
}
