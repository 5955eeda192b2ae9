pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The size charts: up to five rows of a chart name and its sizes, each of which a picture
// of the chart can fill.
Column {
    id: list

    required property var form
    readonly property var rows: form ? form.chartFields : []

    spacing: Scaled.h(12)

    function addRow() { form.addChartRow() }
    function askDelete(row: var) {
        Confirmation.show(qsTrId("assistant_delete_chart"), () => {
            const at = list.rows.indexOf(row)
            if (at >= 0)
                list.form.removeChartRow(at)
        }, { titleSubmit: qsTrId("kit_delete") })
    }

    PartAddAssistantHeader { text: "Size Chart" }
    Repeater {
        model: list.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            objectName: "chartRow" + index
            width: list.width
            spacing: Scaled.h(8)
            CustomTextField {
                objectName: "chartName"
                width: entry.width
                label: qsTrId("assistant_chart_name")
                hintText: qsTrId("assistant_chart_name_hint")
                text: entry.modelData.name
                onEdited: text => entry.modelData.name = text
            }
            CustomTextField {
                objectName: "chartDescription"
                width: entry.width
                label: "Size Chart"
                hintText: qsTrId("assistant_chart_hint")
                maximumLines: 5
                text: entry.modelData.description
                onEdited: text => entry.modelData.description = text
            }
            ImageToTextContent { row: entry.modelData }
            AssistantRowButtons {
                anchors.right: parent.right
                index: entry.index
                isLast: entry.index === list.rows.length - 1
                addTitle: qsTrId("assistant_add_chart")
                onAddRequested: list.addRow()
                onDeleteRequested: list.askDelete(entry.modelData)
            }
            CustomDivider { width: entry.width }
        }
    }
}
