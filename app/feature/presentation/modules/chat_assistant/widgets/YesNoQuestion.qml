import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A required yes/no question of the configuration, stored under `answerKey`: the question, the
// yes answer with what may stand beside it (`besideYes`) or under it (the default slot), the no
// answer and a divider. A choice writes the answer together with `alsoWrite`.
Column {
    id: asked

    // The stored configuration by its JSON names; the form model to write to (none in the
    // detail view).
    property var prompt: ({})
    property var form: null
    property bool editable: true
    property string question: ""
    property string note: ""
    property string yesText: ""
    property string answerKey: ""
    // Values written with each answer.
    property var alsoWrite: ({})
    // -1 unanswered, 1 yes, 0 no.
    property int answer: -1
    property alias besideYes: beside.data
    default property alias underYes: under.data

    // After the answer changed, before it is written.
    signal answered(int value)

    spacing: Scaled.h(8)

    Component.onCompleted: {
        const stored = prompt[answerKey]
        answer = stored === true ? 1 : stored === false ? 0 : -1
    }

    function setValue(value: int) {
        answer = value
        answered(value)
        if (!form)
            return
        const change = Object.assign({}, alsoWrite)
        change[answerKey] = value === 1
        form.updatePromptValues(change)
    }

    AssistantQuestionText {
        width: asked.width
        question: asked.question
        note: asked.note
    }
    Item {
        width: asked.width
        height: Math.max(yes.implicitHeight, beside.height)
        AssistantRadio {
            id: yes
            objectName: "questionYes"
            anchors.left: parent.left
            anchors.right: beside.left
            anchors.rightMargin: beside.children.length > 0 ? Scaled.w(12) : 0
            anchors.verticalCenter: parent.verticalCenter
            checked: asked.answer === 1
            editable: asked.editable
            text: asked.yesText
            onChosen: asked.setValue(1)
        }
        Item {
            id: beside
            anchors.right: parent.right
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    Item {
        id: under
        visible: children.length > 0
        width: asked.width
        height: childrenRect.height
    }
    AssistantRadio {
        objectName: "questionNo"
        width: asked.width
        checked: asked.answer === 0
        editable: asked.editable
        text: qsTrId("assistant_no")
        onChosen: asked.setValue(0)
    }
    CustomDivider { width: asked.width; kind: CustomDivider.Soft }
}
