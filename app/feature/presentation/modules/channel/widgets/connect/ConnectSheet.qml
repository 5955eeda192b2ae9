import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone card of the connect dialogs: "Tambah Integrasi" with a close cross, the
// marketplace's question or form (scrolling when taller than the card), the link to its guide
// for phones and, at the foot, Cancel beside Yes. The cross and Cancel close `popup` without
// a result; Yes asks `confirmed` and turns busy while the request runs. The card reaches one
// radius below the window, so that only its upper corners show round.
Rectangle {
    id: sheet
    objectName: "connectSheet"

    property var popup: null
    property string guideLabel: ""
    property string guideUrl: ""
    property bool loading: false
    // The height the question or form asks for; the card may give it more.
    property real contentHeight: 0
    readonly property Item contentSlot: body
    // What a dialog puts in the sheet's body.
    default property alias content: body.data
    readonly property real buttonWidth: LayoutScale.windowWidth * 0.38
    readonly property real gap: Scaled.h(12)

    signal confirmed()

    radius: Scaled.r(16)
    color: AppTheme.components.bottomSheetBackground
    implicitHeight: header.height + sheet.contentHeight + sheet.gap
                    + (guide.visible ? guide.height + guide.anchors.bottomMargin : 0)
                    + actions.height + Scaled.h(12)

    Item {
        id: header
        width: parent.width
        height: Scaled.h(56)

        CustomText {
            objectName: "connectSheetTitle"
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(16)
            anchors.right: close.left
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
            text: qsTrId("connect_add_integrate")
        }
        CloseCrossButton {
            id: close
            objectName: "connectSheetClose"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(16)
            anchors.verticalCenter: parent.verticalCenter
            drawn: true
            onTap: if (sheet.popup) sheet.popup.close()
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: guide.visible ? guide.top : actions.top
        anchors.bottomMargin: sheet.gap
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        Item {
            id: body
            objectName: "connectSheetBody"
            width: scroller.width
            height: Math.max(scroller.height, sheet.contentHeight)
        }
    }

    GuideLink {
        id: guide
        objectName: "connectSheetGuideLink"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actions.top
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        anchors.bottomMargin: Scaled.h(16)
        text: sheet.guideLabel
        url: sheet.guideUrl
    }

    Item {
        id: actions
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        anchors.bottomMargin: Scaled.h(12) + sheet.radius
        height: Scaled.h(38)

        CustomButton {
            objectName: "connectSheetCancel"
            anchors.left: parent.left
            width: sheet.buttonWidth
            height: parent.height
            buttonType: CustomButton.Outline
            title: qsTrId("kit_cancel")
            onTap: if (sheet.popup) sheet.popup.close()
        }
        CustomButton {
            objectName: "connectSheetConfirm"
            anchors.right: parent.right
            width: sheet.buttonWidth
            height: parent.height
            visible: !sheet.loading
            title: qsTrId("kit_yes")
            onTap: sheet.confirmed()
        }
        // Nothing to press while the request runs.
        CustomLoadingButton {
            objectName: "connectSheetBusy"
            anchors.right: parent.right
            width: sheet.buttonWidth
            height: parent.height
            visible: sheet.loading
        }
    }
}
