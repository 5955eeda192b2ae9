import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Regular shipping: the cut-off time of orders shipped the same day.
Column {
    id: question

    // The stored configuration by its JSON names; the form model to write to (none in the
    // detail view).
    property var prompt: ({})
    property var form: null
    property bool editable: true

    spacing: Scaled.h(8)

    AssistantQuestionText {
        width: question.width
        question: qsTrId("assistant_question_regular")
    }
    Item {
        width: question.width
        height: Math.max(answer.implicitHeight, cutOff.implicitHeight)
        AssistantText {
            id: answer
            anchors.left: parent.left
            anchors.right: cutOff.left
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("assistant_answer_regular")
        }
        TimePickerField {
            id: cutOff
            objectName: "regularCutOff"
            anchors.right: parent.right
            width: Scaled.w(100)
            label: qsTrId("assistant_form_hours")
            hint: qsTrId("assistant_form_hours")
            openingTime: "16:00"
            editable: question.editable
            startTime: question.prompt.regular_shipping_time ?? ""
            onPicked: time => {
                if (question.form)
                    question.form.updatePromptValues({ regular_shipping_time: time })
            }
        }
    }
    CustomDivider { width: question.width; kind: CustomDivider.Soft }
}
