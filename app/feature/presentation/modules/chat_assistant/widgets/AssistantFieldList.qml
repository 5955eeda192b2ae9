pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One of the assistant form's lists of named texts (the custom instructions, the size charts):
// up to five rows of a name and a description, kept in the form model's own rows, each row
// with its add and delete buttons. Adding and removing rows is the form model's.
Column {
    id: list

    // The form model's rows; each has a `name` and a `description` the fields write back.
    required property var rows
    required property string title
    // Names the rows and their fields: "<kind>Row<n>", "<kind>Name", "<kind>Description".
    required property string kind
    required property string nameLabel
    required property string nameHint
    required property string descriptionLabel
    required property string descriptionHint
    required property int descriptionLines
    required property string addTitle
    required property string deleteQuestion
    // Each row can also be filled from a picture of it (the size charts).
    property bool fromPicture: false

    signal addRequested()
    signal removeRequested(int at)

    spacing: Scaled.h(12)

    function askDelete(row: var) {
        Confirmation.show(list.deleteQuestion, () => {
            const at = list.rows.indexOf(row)
            if (at >= 0)
                list.removeRequested(at)
        }, { titleSubmit: qsTrId("kit_delete") })
    }

    PartAddAssistantHeader { text: list.title }
    Repeater {
        model: list.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            objectName: list.kind + "Row" + index
            width: list.width
            spacing: Scaled.h(8)
            CustomTextField {
                objectName: list.kind + "Name"
                width: entry.width
                label: list.nameLabel
                hintText: list.nameHint
                text: entry.modelData.name
                onEdited: text => entry.modelData.name = text
            }
            CustomTextField {
                objectName: list.kind + "Description"
                width: entry.width
                label: list.descriptionLabel
                hintText: list.descriptionHint
                maximumLines: list.descriptionLines
                text: entry.modelData.description
                onEdited: text => entry.modelData.description = text
            }
            Repeater {
                model: list.fromPicture ? 1 : 0
                delegate: ImageToTextContent { row: entry.modelData }
            }
            AssistantRowButtons {
                anchors.right: parent.right
                index: entry.index
                isLast: entry.index === list.rows.length - 1
                addTitle: list.addTitle
                onAddRequested: list.addRequested()
                onDeleteRequested: list.askDelete(entry.modelData)
            }
            CustomDivider { width: entry.width }
        }
    }
}
