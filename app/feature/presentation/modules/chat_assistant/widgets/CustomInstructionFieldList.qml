pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The custom instructions: up to five rows of a name and a description, kept in the form
// model's own rows.
Column {
    id: list

    required property var form
    readonly property var rows: form ? form.customInstructionFields : []

    spacing: Scaled.h(12)

    function addRow() { form.addCustomInstructionRow() }
    function askDelete(row: var) {
        Confirmation.show(qsTrId("assistant_delete_instruction"), () => {
            const at = list.rows.indexOf(row)
            if (at >= 0)
                list.form.removeCustomInstructionRow(at)
        }, { titleSubmit: qsTrId("kit_delete") })
    }

    PartAddAssistantHeader { text: qsTrId("assistant_instruction_custom") }
    Repeater {
        model: list.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            objectName: "instructionRow" + index
            width: list.width
            spacing: Scaled.h(8)
            CustomTextField {
                objectName: "instructionName"
                width: entry.width
                label: qsTrId("assistant_instruction_name")
                hintText: qsTrId("assistant_input_prefix")
                          + qsTrId("assistant_instruction_name").toLowerCase()
                text: entry.modelData.name
                onEdited: text => entry.modelData.name = text
            }
            CustomTextField {
                objectName: "instructionDescription"
                width: entry.width
                label: qsTrId("assistant_instruction_description")
                hintText: qsTrId("assistant_input_prefix")
                          + qsTrId("assistant_instruction_description").toLowerCase()
                maximumLines: LayoutScale.isMobile ? 6 : 8
                text: entry.modelData.description
                onEdited: text => entry.modelData.description = text
            }
            AssistantRowButtons {
                anchors.right: parent.right
                index: entry.index
                isLast: entry.index === list.rows.length - 1
                addTitle: qsTrId("assistant_add_instruction")
                onAddRequested: list.addRow()
                onDeleteRequested: list.askDelete(entry.modelData)
            }
            CustomDivider { width: entry.width }
        }
    }
}
