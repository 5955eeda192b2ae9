import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Weekdays for a schedule: Monday to Sunday with check boxes, the chosen days as chips in
// weekday order, or "Everyday" when all seven are chosen. Reports day numbers 1 (Monday) to 7.
Item {
    id: days

    property var selectedDays: []
    property real margin: 0
    readonly property alias menuOpen: field.menuOpen
    signal daysEdited(var dayNumbers)

    implicitHeight: field.implicitHeight + 2 * margin

    function validate(): bool { return field.validate() }

    CustomMultipleDropdown {
        id: field
        objectName: "dayDropdown"
        anchors.fill: parent
        anchors.margins: days.margin
        label: qsTrId("picker_day")
        hint: qsTrId("picker_select_day")
        isRequired: true
        keepItemOrder: true
        showCheckBoxes: true
        rowHeight: Scaled.h(42)
        menuMaxHeight: 7 * Scaled.h(42)
        summaryText: selection.coversAllItems ? qsTrId("every_day") : ""
        items: [
            { value: "1", label: qsTrId("day_monday") },
            { value: "2", label: qsTrId("day_tuesday") },
            { value: "3", label: qsTrId("day_wednesday") },
            { value: "4", label: qsTrId("day_thursday") },
            { value: "5", label: qsTrId("day_friday") },
            { value: "6", label: qsTrId("day_saturday") },
            { value: "7", label: qsTrId("day_sunday") }
        ]
        Component.onCompleted: selection.adoptNumbers(days.selectedDays)
        onSelectionEdited: days.daysEdited(selection.numbers)
    }
}
