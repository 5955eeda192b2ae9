pragma ComponentBehavior: Bound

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

    // The two ends of the day: their fields, prompt keys, checks and all-day times.
    readonly property var ends: [
        { name: "scheduleStart", key: "schedule_start_time", check: "scheduleStartError",
          label: qsTrId("assistant_form_start_time"), hint: qsTrId("assistant_form_start_hint"),
          opening: "07:00", allDayTime: "00:00" },
        { name: "scheduleEnd", key: "schedule_end_time", check: "scheduleEndError",
          label: qsTrId("assistant_form_end_time"), hint: qsTrId("assistant_form_end_hint"),
          opening: "18:00", allDayTime: "23:59" }
    ]

    Component.onCompleted: allDay = schedule.prompt.is_24_hours === true

    Row {
        id: timesRow
        width: schedule.width
        spacing: Scaled.w(12)
        Repeater {
            id: times
            model: schedule.ends
            TimePickerField {
                required property var modelData
                objectName: modelData.name
                width: (schedule.width - timesRow.spacing) / 2
                label: modelData.label
                hint: modelData.hint
                openingTime: modelData.opening
                startTime: schedule.prompt.is_24_hours === true ? ""
                           : (schedule.prompt[modelData.key] ?? "")
                editable: !schedule.allDay
                errorText: schedule.checks[modelData.check] ?? ""
                Component.onCompleted: text = schedule.prompt.is_24_hours === true
                                       ? modelData.allDayTime : (schedule.prompt[modelData.key] ?? "")
                onPicked: time => schedule.form.updatePromptValues({ [modelData.key]: time })
            }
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
            for (let i = 0; i < times.count; ++i) {
                const field = times.itemAt(i) as TimePickerField
                field.time = ""
                field.text = checked ? schedule.ends[i].allDayTime : ""
            }
            schedule.form.updatePromptValues({ is_24_hours: checked })
        }
    }
}
