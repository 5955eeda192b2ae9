import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The frame of an order's detail and tracking: a centred dialog on wide windows, a bottom
// sheet that can be dragged taller on phones; the form is fixed when it opens. A tap outside
// closes neither. Whoever opens it lets it go once closed, with the order holder it brings.
Popup {
    id: popup

    required property real buyerId
    required property string orderId
    required property real storeId
    property bool sheet: false
    // Dialog size; a height of 0 follows the content.
    property real dialogWidth: Scaled.w(800)
    property real dialogHeight: 0
    // Share of the window height the sheet opens at, and the most it can be dragged to.
    property real sheetStart: 0.6
    property real sheetMost: 0.9
    property real sheetShare: sheetStart
    default property alias content: slot.data
    // The order holder of the detail or tracking, theirs alone.
    readonly property OrderCubit holder: OrderCubit { objectName: "orderDetailHolder" }
    readonly property real bodyHeight: slot.children.length > 0 ? (slot.children[0] as Item).implicitHeight : 0

    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    width: sheet ? LayoutScale.windowWidth : Math.min(dialogWidth, LayoutScale.windowWidth - Scaled.w(32))
    height: sheet ? LayoutScale.windowHeight * sheetShare
                  : Math.min(dialogHeight > 0 ? dialogHeight : bodyHeight,
                             LayoutScale.windowHeight - Scaled.h(32))
    x: (LayoutScale.windowWidth - width) / 2
    y: sheet ? LayoutScale.windowHeight - height : (LayoutScale.windowHeight - height) / 2
    background: Rectangle {
        radius: Scaled.r(16)
        color: popup.sheet ? AppTheme.components.bottomSheetBackground
                           : AppTheme.components.dialogBackground
        // The sheet's lower corners stand on the window's edge.
        Rectangle {
            visible: popup.sheet
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }
    T.Overlay.modal: ModalSurround {}

    // The holder sits beside the content, where the content looks for it first.
    Item {
        anchors.fill: parent

        Item {
            id: slot
            anchors.fill: parent
            anchors.topMargin: popup.sheet ? Scaled.h(12) : 0
        }
        // The sheet follows a drag on its top edge, up to its most; pulled well below its
        // start it closes.
        Item {
            objectName: "orderPopupGrip"
            visible: popup.sheet
            width: parent.width
            height: Scaled.h(24)
            Rectangle {
                anchors.centerIn: parent
                width: Scaled.w(40)
                height: Scaled.h(4)
                radius: height / 2
                color: AppTheme.colors.dividerColor
            }
            DragHandler {
                id: grip
                target: null
                xAxis.enabled: false
                property real startShare: popup.sheetStart
                onActiveChanged: {
                    if (active) {
                        startShare = popup.sheetShare
                    } else if (popup.sheetShare < popup.sheetStart - 0.15) {
                        popup.close()
                    }
                }
                onTranslationChanged: {
                    if (active)
                        popup.sheetShare = Math.min(popup.sheetMost, Math.max(0.1,
                            startShare - translation.y / LayoutScale.windowHeight))
                }
            }
        }
    }
}
