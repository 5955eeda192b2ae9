import QtQuick
import Pelnari.Core
import Pelnari.Chat

// A message's attachment above its text: the bubble of its kind (image, product, order, video,
// FAQ notice, sticker or voucher), or nothing.
Item {
    id: view
    objectName: "messageAttachmentView"

    // The thread row (ThreadRow).
    required property var row
    property real maxWidth: Scaled.w(300)
    // The open conversation's marketplace: Lazada (4) shows no video player.
    property real channelId: -1

    readonly property var content: row.attachment
    readonly property int kind: content.kind
    readonly property string bubbleSource: kind === 1 ? "MessageAttachmentImage.qml"
                                         : kind === 2 ? "MessageAttachmentProduct.qml"
                                         : kind === 3 ? "MessageAttachmentOrder.qml"
                                         : kind === 4 ? "MessageAttachmentVideo.qml"
                                         : kind === 5 ? "MessageFaq.qml"
                                         : kind === 6 ? "MessageAttachmentSticker.qml"
                                         : kind === 7 ? "MessageAttachmentVoucher.qml"
                                         : ""
    readonly property bool takesContent: kind !== 0 && kind !== 5
    readonly property bool takesWidth: kind === 2 || kind === 3 || kind === 4 || kind === 5
                                       || kind === 7
    readonly property bool takesChannel: kind === 4 || kind === 7

    visible: kind !== 0
    implicitWidth: bubble.implicitWidth
    implicitHeight: bubble.implicitHeight
    width: implicitWidth
    height: implicitHeight

    function show() {
        if (bubbleSource === "") {
            bubble.source = ""
            return
        }
        const properties = {}
        if (takesContent)
            properties.content = content
        if (takesWidth)
            properties.maxWidth = maxWidth
        if (takesChannel)
            properties.channelId = channelId
        bubble.setSource(bubbleSource, properties)
    }
    onBubbleSourceChanged: show()
    Component.onCompleted: show()

    // Made with its properties by name: a component bound to this file cannot be loaded here.
    Loader { id: bubble }
    // An order message opens that order's detail.
    Connections {
        target: bubble.item
        ignoreUnknownSignals: true
        function onDetailRequested(orderId: string) { OrderDialogs.showDetailInConversation(view, orderId) }
    }
    Binding {
        target: bubble.item
        property: "content"
        value: view.content
        when: view.takesContent && bubble.item !== null
    }
    Binding {
        target: bubble.item
        property: "maxWidth"
        value: view.maxWidth
        when: view.takesWidth && bubble.item !== null
    }
    Binding {
        target: bubble.item
        property: "channelId"
        value: view.channelId
        when: view.takesChannel && bubble.item !== null
    }
}
