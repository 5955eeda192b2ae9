import QtQuick
import Pelnari.Core
import Pelnari.Chat

// Laid over the thread (never the composer) while a message is acted on or edited: what lies
// under it blurred, and that message alone. Acted on (a long press on a phone), it stands
// centred in its selected form with its actions; edited, it stands at the bottom, right above
// the composer. A tap anywhere else ends the action, or cancels the edit.
Item {
    id: overlay
    objectName: "messageSelected"

    property real buyerId: -1
    property real storeId: -1
    property real channelId: -1
    // What the overlay blurs: the thread it lies over, with the same geometry.
    property Item source: null
    // The thread's rows, for Resend and Delete of an own message.
    property MessageThread owner: null

    // Edit on the selected own message: the composer takes it over.
    signal editRequested(var message)
    // A tap beside the edited message: the host empties its composer and takes the focus
    // away from it.
    signal editCancelled()

    readonly property int mode: selection.mode
    readonly property bool active: selection.mode !== SelectedMessage.Idle

    visible: opacity > 0
    // Fading out, it lets taps through to the thread.
    enabled: active
    opacity: active ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    function dismiss() {
        if (selection.mode === SelectedMessage.Editing) {
            overlay.editCancelled()
            MenuAttachmentCubit.closeMenu()
        }
        MessageActivityCubit.reset()
    }

    SelectedMessage { id: selection }

    // The software renderer draws a layer's see-through parts black: it gets a veil in the
    // page's colour instead of the blur.
    readonly property bool canBlur: GraphicsInfo.api !== GraphicsInfo.Software

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
        opacity: overlay.canBlur ? 1 : 0.9
    }
    // The thread rendered into a small texture and stretched back smoothly: a cheap blur.
    ShaderEffectSource {
        objectName: "messageSelectedBlur"
        anchors.fill: parent
        visible: overlay.canBlur
        sourceItem: overlay.active && overlay.canBlur ? overlay.source : null
        live: true
        smooth: true
        textureSize.width: Math.max(1, Math.round(width / 10))
        textureSize.height: Math.max(1, Math.round(height / 10))
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: Math.max(height, bubble.height + 2 * Scaled.h(16))

        // Taps beside the message.
        MouseArea {
            objectName: "messageSelectedBackdrop"
            width: flick.width
            height: flick.contentHeight
            onClicked: overlay.dismiss()
        }
        Item {
            id: bubble
            objectName: "messageSelectedBubble"
            width: flick.width
            height: selection.opposite ? opposite.implicitHeight : own.implicitHeight
            // Centred while acted on; at the bottom while edited.
            y: selection.mode === SelectedMessage.Editing
               ? flick.contentHeight - height - Scaled.h(8)
               : (flick.contentHeight - height) / 2

            // The message itself takes no tap beside its own controls.
            MouseArea {
                anchors.fill: parent
            }
            MessageOpposite {
                id: opposite
                width: parent.width
                visible: overlay.active && selection.opposite
                row: selection.row
                channelId: overlay.channelId
                selected: true
                onCopyRequested: selection.copy(selection.row.content)
            }
            MessageUser {
                id: own
                width: parent.width
                visible: overlay.active && !selection.opposite
                row: selection.row
                channelId: overlay.channelId
                selected: selection.mode === SelectedMessage.Actions
                actionActive: true
                onCopyRequested: selection.copy(selection.row.content)
                onEditRequested: overlay.editRequested(own.row.message)
                onResendRequested: {
                    if (overlay.owner)
                        overlay.owner.resend(selection.row.key)
                    MessageActivityCubit.reset()
                }
                onRemoveRequested: {
                    if (overlay.owner)
                        overlay.owner.remove(selection.row.key)
                    MessageActivityCubit.reset()
                }
            }
        }
    }
}
