import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// The working day's start and end time, or all day. All day shows 00:00 and 23:59 in the
// two disabled fields and clears both times; unticking empties the fields, and the form
// model then reports both as missing.
Column {
    id: schedule

    required property var form
    readonly property var prompt: form ? form.state.prompt : ({})
    // The form goes first when the page closes.
    readonly property var checks: form ? form.state : ({})
    property bool allDay: false

    spacing: Scaled.h(8)

    Component.onCompleted: {
        allDay = schedule.prompt.is_24_hours === true
        start.text = allDay ? "00:00" : (schedule.prompt.schedule_start_time ?? "")
        end.text = allDay ? "23:59" : (schedule.prompt.schedule_end_time ?? "")
    }

    Row {
        width: schedule.width
        spacing: Scaled.w(12)
        TimePickerField {
            id: start
            objectName: "scheduleStart"
            width: (schedule.width - parent.spacing) / 2
            label: qsTrId("assistant_form_start_time")
            hint: qsTrId("assistant_form_start_hint")
            openingTime: "07:00"
            startTime: schedule.prompt.is_24_hours === true ? ""
                       : (schedule.prompt.schedule_start_time ?? "")
            editable: !schedule.allDay
            errorText: schedule.checks.scheduleStartError ?? ""
            onPicked: time => schedule.form.updatePromptValues({ schedule_start_time: time })
        }
        TimePickerField {
            id: end
            objectName: "scheduleEnd"
            width: (schedule.width - parent.spacing) / 2
            label: qsTrId("assistant_form_end_time")
            hint: qsTrId("assistant_form_end_hint")
            openingTime: "18:00"
            startTime: schedule.prompt.is_24_hours === true ? ""
                       : (schedule.prompt.schedule_end_time ?? "")
            editable: !schedule.allDay
            errorText: schedule.checks.scheduleEndError ?? ""
            onPicked: time => schedule.form.updatePromptValues({ schedule_end_time: time })
        }
    }
    CheckBox {
        objectName: "scheduleAllDay"
        padding: 0
        checked: schedule.allDay
        text: qsTrId("assistant_form_all_day")
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
        palette.windowText: AppTheme.textTheme.bodyMedium.color
        onToggled: {
            schedule.allDay = checked
            start.time = ""
            end.time = ""
            start.text = checked ? "00:00" : ""
            end.text = checked ? "23:59" : ""
            schedule.form.updatePromptValues({ is_24_hours: checked })
        }
    }
}
