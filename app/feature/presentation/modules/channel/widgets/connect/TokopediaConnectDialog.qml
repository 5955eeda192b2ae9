import QtQuick
import Pelnari.Channel

// Tokopedia: the shop is connected at once from the form; the dialog reads the integration
// types when it opens, closes on success and says that the shop is connected.
CustomIntegrateDialog {
    id: dialog
    objectName: "tokopediaConnectDialog"

    channelName: "Tokopedia"
    channelId: 128
    narrowGuideLabel: qsTrId("connect_guide_power_merchant")
    logo: "assets/svg/img_tokopedia.svg"
    tokopedia: true
    onOpened: ChannelCubit.getIntegrateChannel()

    onConfirmed: form.submit()

    TokoPediaRightContent {
        id: form
        anchors.fill: parent
        loading: dialog.running
        narrow: dialog.narrow
        typesLoading: ChannelCubit.state.integrationTypesLoading
        types: ChannelCubit.state.integrationTypes
        onConnect: (form) => dialog.request(() => ChannelCubit.onConnectTokopedia(form))
    }
}
