import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Whether the AI may recommend products.
Column {
    id: question

    property var prompt: ({})
    property var form: null
    property bool editable: true
    property int answer: -1

    spacing: Scaled.h(8)

    Component.onCompleted: {
        const stored = prompt.product_recommendation
        answer = stored === true ? 1 : stored === false ? 0 : -1
    }

    function setValue(value: int) {
        answer = value
        if (form)
            form.updatePromptValues({ product_recommendation: value === 1 })
    }

    AssistantQuestionText {
        width: question.width
        question: qsTrId("assistant_question_product")
        note: qsTrId("assistant_product_note")
    }
    AssistantRadio {
        objectName: "questionYes"
        width: question.width
        checked: question.answer === 1
        editable: question.editable
        text: qsTrId("assistant_answer_product")
        onChosen: question.setValue(1)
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
