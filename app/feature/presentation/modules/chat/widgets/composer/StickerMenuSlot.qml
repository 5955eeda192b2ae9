import QtQuick
import Pelnari.Chat

// The sticker panel over the bottom of the thread while the composer's menu shows it, for the
// open conversation.
Loader {
    id: slot

    required property real buyerId
    required property real storeId
    required property real channelId
    property bool ready: true

    active: slot.ready && MenuAttachmentCubit.state.menu === 7
    sourceComponent: StickerChatView {}

    Binding {
        target: slot.item
        property: "buyerId"
        value: slot.buyerId
        when: slot.item !== null
    }
    Binding {
        target: slot.item
        property: "storeId"
        value: slot.storeId
        when: slot.item !== null
    }
    Binding {
        target: slot.item
        property: "channelId"
        value: slot.channelId
        when: slot.item !== null
    }
}
