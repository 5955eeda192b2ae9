import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The one open question of Confirmation over the whole layer: a centred dialog in wide
// layouts, a bottom sheet on phones. Neither Escape nor a tap beside it closes it: only its
// buttons do.
Item {
    id: layer

    readonly property bool mobile: LayoutScale.isMobile
    readonly property bool deleting: Confirmation.kind === Confirmation.Delete

    Popup {
        id: dialog
        objectName: "confirmationDialog"
        parent: layer
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: Confirmation.showing
        width: layer.mobile ? layer.width
                            : layer.deleting ? Scaled.w(384) : Math.min(Scaled.w(300), layer.width)
        height: layer.deleting ? deleteQuestion.implicitHeight : confirmContent.implicitHeight
        x: (layer.width - width) / 2
        y: layer.mobile ? layer.height - height : (layer.height - height) / 2
        background: Item {}
        T.Overlay.modal: ModalSurround {}

        ConfirmationContent {
            id: confirmContent
            anchors.fill: parent
            visible: !layer.deleting
            message: Confirmation.message
            titleSubmit: Confirmation.titleSubmit
            titleCancel: Confirmation.titleCancel
            disableCancelButton: Confirmation.disableCancelButton
            sheet: layer.mobile
            innerHorizontal: layer.mobile ? Scaled.w(16) : 0
            innerVertical: layer.mobile ? Scaled.h(20) : 0
            onSubmit: Confirmation.submit()
            onCancel: Confirmation.cancel()
        }
        DeleteQuestion {
            id: deleteQuestion
            anchors.fill: parent
            visible: layer.deleting
            message: Confirmation.message
            onDeleteConfirmed: Confirmation.submit()
            onCancel: Confirmation.cancel()
        }
    }
}
