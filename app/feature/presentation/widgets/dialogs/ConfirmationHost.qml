import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The layer that shows the one open question of Confirmation: a centred dialog in wide
// layouts, a bottom sheet on phones. Neither Escape nor a tap beside it closes it: only its
// buttons do.
Item {
    id: host

    readonly property bool mobile: LayoutScale.isMobile
    readonly property bool deleting: Confirmation.kind === Confirmation.Delete

    Popup {
        id: dialog
        objectName: "confirmationDialog"
        parent: host
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: Confirmation.showing
        width: host.mobile ? host.width
                           : host.deleting ? Scaled.w(384) : Math.min(Scaled.w(300), host.width)
        height: host.deleting ? deleteQuestion.implicitHeight : confirmContent.implicitHeight
        x: (host.width - width) / 2
        y: host.mobile ? host.height - height : (host.height - height) / 2
        background: Item {}
        T.Overlay.modal: Rectangle { color: "#4D000000" }

        ConfirmationContent {
            id: confirmContent
            anchors.fill: parent
            visible: !host.deleting
            message: Confirmation.message
            titleSubmit: Confirmation.titleSubmit
            titleCancel: Confirmation.titleCancel
            disableCancelButton: Confirmation.disableCancelButton
            sheet: host.mobile
            innerHorizontal: host.mobile ? Scaled.w(16) : 0
            innerVertical: host.mobile ? Scaled.h(20) : 0
            onSubmit: Confirmation.submit()
            onCancel: Confirmation.cancel()
        }
        DeleteQuestion {
            id: deleteQuestion
            anchors.fill: parent
            visible: host.deleting
            message: Confirmation.message
            onDeleteConfirmed: Confirmation.submit()
            onCancel: Confirmation.cancel()
        }
    }
}
