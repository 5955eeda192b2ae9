import QtQuick
import Pelnari.Core

// A delivery question answered yes with a cut-off time, or no: same-day and instant
// delivery. No empties and disables the time; yes leaves it empty until one is picked.
YesNoQuestion {
    id: timed

    // "sameday" or "instant": the question, and the configuration's JSON names of the
    // answer and of its time.
    property string delivery: "sameday"
    readonly property string timeKey: delivery + "_shipping_time"

    question: delivery === "instant" ? qsTrId("assistant_question_instant")
                                     : qsTrId("assistant_question_sameday")
    yesText: delivery === "instant" ? qsTrId("assistant_answer_instant")
                                    : qsTrId("assistant_answer_sameday")
    answerKey: delivery + "_shipping"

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
