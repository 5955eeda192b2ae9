import QtQuick
import Pelnari.Core

// A delivery question answered yes with a cut-off time, or no: same-day and instant
// delivery. No empties and disables the time; yes leaves it empty until one is picked.
YesNoQuestion {
    id: timed

    // The configuration's JSON name of the answer's time.
    property string timeKey: ""

    alsoWrite: timed.answer === 1 && cutOff.time !== "" ? ({ [timed.timeKey]: cutOff.time }) : ({})
    onAnswered: value => {
        if (value === 0) {
            cutOff.time = ""
            cutOff.text = ""
        }
    }

    besideYes: TimePickerField {
        id: cutOff
        objectName: "questionCutOff"
        width: Scaled.w(100)
        label: qsTrId("assistant_form_hours")
        hint: qsTrId("assistant_form_hours")
        openingTime: "16:00"
        startTime: timed.prompt[timed.timeKey] ?? ""
        editable: timed.editable && timed.answer === 1
        onPicked: time => {
            if (!timed.form)
                return
            const change = {}
            change[timed.timeKey] = time
            timed.form.updatePromptValues(change)
        }
    }
}
