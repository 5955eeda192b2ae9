pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// Shows the wheel time picker over the window: a centred dialog on wide layouts, a sheet at
// the bottom on phones. A tap outside does not close it; `chosen` reports a saved time.
Popup {
    id: dialog

    property string title: qsTrId("picker_select_time")
    property int initialHour: -1
    property int initialMinute: 0
    signal chosen(int hour, int minute)
    property real pickerHeight: 0

    // Opens with a fresh picker at the given time (hour -1: the current hour).
    function show(hour: int, minute: int) {
        initialHour = hour
        initialMinute = minute
        open()
    }

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    padding: 0
    readonly property bool phone: LayoutScale.isMobile
    width: phone ? parent.width - 2 * Scaled.r(16) : Math.max(parent.width / 5, Scaled.w(260))
    x: (parent.width - width) / 2
    y: phone ? parent.height - height - Scaled.r(16) : (parent.height - height) / 2
    background: Item {}

    contentItem: Item {
        implicitWidth: dialog.width
        implicitHeight: dialog.pickerHeight
        // A fresh picker each time the dialog opens; none while it is closed.
        Repeater {
            model: dialog.visible ? 1 : 0
            delegate: WheelTimePicker {
                objectName: "wheelTimePicker"
                Component.onCompleted: dialog.pickerHeight = implicitHeight
                width: dialog.width
                title: dialog.title
                initialHour: dialog.initialHour
                initialMinute: dialog.initialMinute
                onSaved: (hour, minute) => { dialog.close(); dialog.chosen(hour, minute) }
                onDismissed: dialog.close()
            }
        }
    }
}
