import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A read-only time field that opens the wheel time picker. The picker opens at the field's
// time, else at `openingTime`, else now. Saving a time shows it as HH:mm and reports it;
// closing the picker without a time changes and reports nothing.
Item {
    id: picker

    property string label: ""
    property string hint: ""
    property string startTime: ""
    property string openingTime: ""
    property bool editable: true
    // The shown text; the caller may empty it or show another one.
    property string text: ""
    property string errorText: ""
    property real fontSize: LayoutScale.isMobile ? Scaled.sp(12) : Scaled.sp(14)
    // The time held, HH:mm, or empty.
    property string time: ""
    signal picked(string time)

    implicitHeight: field.implicitHeight

    Component.onCompleted: {
        time = startTime
        if (text === "")
            text = startTime
    }

    function padded(value: int): string { return (value < 10 ? "0" : "") + value }
    function open() {
        const at = picker.time !== "" ? picker.time : picker.openingTime
        const parts = at.split(":")
        if (parts.length === 2)
            dialog.show(parseInt(parts[0], 10), parseInt(parts[1], 10))
        else
            dialog.show(-1, 0)
    }

    CustomTextField {
        id: field
        objectName: "timeField"
        width: picker.width
        label: picker.label
        required: true
        hintText: picker.hint
        readOnly: true
        enabled: picker.editable
        fontSize: picker.fontSize
        disabledFill: picker.editable && LayoutScale.isMobile ? AppTheme.components.inputFill
                      : picker.editable ? "transparent" : AppTheme.colors.disabledColor
        text: picker.text
        checked: picker.errorText !== ""
        message: picker.errorText
    }
    MouseArea {
        objectName: "timeFieldTap"
        anchors.fill: field
        enabled: picker.editable
        onClicked: picker.open()
    }
    WheelTimePickerDialog {
        id: dialog
        objectName: "timePickerDialog"
        onChosen: (hour, minute) => {
            picker.time = picker.padded(hour) + ":" + picker.padded(minute)
            picker.text = picker.time
            picker.picked(picker.time)
        }
    }
}
