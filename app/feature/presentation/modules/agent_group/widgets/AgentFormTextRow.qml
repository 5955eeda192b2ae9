import QtQuick
import Pelnari.Widgets

// A row of the agent and group forms with one required text field, its hint the label
// unless given; on the phone the field carries the label itself. The field starts from
// `startText`, read once when the row is made.
AgentFormRow {
    id: row

    property alias fieldName: input.objectName
    property alias text: input.text
    property alias hint: input.hintText
    property alias message: input.validatorMessage
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    property alias maximumLines: input.maximumLines
    property alias inputRule: input.inputRule

    property string startText: ""

    signal validating(string text)

    function validateField(): bool {
        return input.validateField()
    }

    required: true
    Component.onCompleted: input.text = row.startText

    CustomTextField {
        id: input
        width: parent.width
        label: row.mobile ? row.label : ""
        required: true
    Component.onCompleted: input.text = row.startText
        hintText: row.label
        onValidating: (text) => row.validating(text)
    }
}
