import QtQuick
import Pelnari.Channel

// Opens the connect dialog of a marketplace by its channel id, on the screen's holder:
// Shopee, TikTok Shop, Lazada or Tokopedia; any other id opens nothing. `successAction` runs
// before a Shopee or Tokopedia dialog closes after its success; the others drop it.
Item {
    id: dispatcher
    objectName: "marketplaceConnect"

    function showIntegrateMarketplaceDialog(channelId: int, successAction: var) {
        // The same kinds as a store's re-authorisation: 1 Shopee, 2 TikTok Shop, 3 Lazada,
        // 4 Tokopedia.
        switch (ChannelCubit.reauthorization(channelId)) {
        case 1:
            dispatcher.show(question.createObject(dispatcher, { channelId: channelId }) as CustomIntegrateDialog,
                            successAction)
            break
        case 2:
            dispatcher.show(question.createObject(dispatcher, { channelId: channelId }) as CustomIntegrateDialog,
                            null)
            break
        case 3:
            dispatcher.show(lazada.createObject(dispatcher) as CustomIntegrateDialog, null)
            break
        case 4:
            dispatcher.show(tokopedia.createObject(dispatcher) as CustomIntegrateDialog, successAction)
            break
        default:
            break
        }
    }

    function show(dialog: CustomIntegrateDialog, successAction: var) {
        if (typeof successAction === "function")
            dialog.succeeded.connect(successAction)
        dialog.open()
    }

    Component {
        id: question
        QuestionConnectDialog { onClosed: destroy() }
    }
    Component {
        id: lazada
        LazadaConnectDialog { onClosed: destroy() }
    }
    Component {
        id: tokopedia
        TokopediaConnectDialog { onClosed: destroy() }
    }
}
