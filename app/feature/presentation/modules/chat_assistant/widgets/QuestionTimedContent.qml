import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A delivery question answered yes with a cut-off time, or no: same-day and instant
// delivery. No empties and disables the time; yes leaves it empty until one is picked.
Column {
    id: question

    property var prompt: ({})
    property var form: null
    property bool editable: true
    property string question: ""
    property string yesText: ""
    // The configuration's JSON names of the answer and of its time.
    property string answerKey: ""
    property string timeKey: ""
    // -1 unanswered, 1 yes, 0 no.
    property int answer: -1

    spacing: Scaled.h(8)

    Component.onCompleted: {
        const stored = prompt[answerKey]
        answer = stored === true ? 1 : stored === false ? 0 : -1
    }

    function setValue(value: int) {
        answer = value
        if (value === 0) {
            cutOff.time = ""
            cutOff.text = ""
        }
        if (!form)
            return
        const change = {}
        change[answerKey] = value === 1
        if (value === 1 && cutOff.time !== "")
            change[timeKey] = cutOff.time
        form.updatePromptValues(change)
    }

    AssistantQuestionText { width: question.width; question: question.question }
    Item {
        width: question.width
        height: Math.max(yes.implicitHeight, cutOff.implicitHeight)
        AssistantRadio {
            id: yes
            objectName: "questionYes"
            anchors.left: parent.left
            anchors.right: cutOff.left
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            checked: question.answer === 1
            editable: question.editable
            text: question.yesText
            onChosen: question.setValue(1)
        }
        TimePickerField {
            id: cutOff
            objectName: "questionCutOff"
            anchors.right: parent.right
            width: Scaled.w(100)
            label: qsTrId("assistant_form_hours")
            hint: qsTrId("assistant_form_hours")
            openingTime: "16:00"
            startTime: question.prompt[question.timeKey] ?? ""
            editable: question.editable && question.answer === 1
            onPicked: time => {
                if (!question.form)
                    return
                const change = {}
                change[question.timeKey] = time
                question.form.updatePromptValues(change)
            }
        }
    }
    AssistantRadio {
        objectName: "questionNo"
        width: question.width
        checked: question.answer === 0
        editable: question.editable
        text: qsTrId("assistant_no")
        onChosen: question.setValue(0)
    }
    CustomDivider { width: question.width; kind: CustomDivider.Soft }
}
