pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Weekend and holiday shipping: yes with the days (Saturday, Sunday, national holidays), or
// no, which empties the days. Each turn to yes makes a fresh, empty dropdown.
YesNoQuestion {
    id: holiday

    property var days: []

    question: qsTrId("assistant_question_holiday")
    yesText: qsTrId("assistant_answer_holiday")
    answerKey: "holiday_shipping"
    alsoWrite: ({ holiday_shipping_days: holiday.days })
    onAnswered: value => {
        if (value === 0)
            holiday.days = []
    }

    Component.onCompleted: days = prompt.holiday_shipping_days ?? []

    Item {
        id: dropdownSlot
        x: Scaled.w(38)
        width: LayoutScale.isMobile ? holiday.width - x : Math.min(holiday.width - x, Scaled.w(360))
        implicitHeight: holidayDays.implicitHeight
        height: implicitHeight
        // One fresh dropdown per "yes", read from the days chosen when it appears.
        Repeater {
            id: holidayDays
            objectName: "holidayDays"
            readonly property real implicitHeight: count > 0 ? itemAt(0).implicitHeight : 0
            model: [holiday.answer === 1 ? "yes" : "no"]
            delegate: CustomMultipleDropdown {
                id: holidayDropdown
                required property string modelData
                objectName: "holidayDropdown"
                width: dropdownSlot.width
                label: qsTrId("assistant_holiday_label")
                isRequired: true
                hint: qsTrId("picker_day")
                isEnabled: holidayDropdown.modelData === "yes" && holiday.editable
                keepItemOrder: false
                items: holidayDropdown.modelData === "yes" ? [
                    { value: "6", label: qsTrId("day_saturday") },
                    { value: "7", label: qsTrId("day_sunday") },
                    { value: "99", label: qsTrId("assistant_national_holiday") }
                ] : []
                selectedItems: holidayDropdown.modelData === "yes" ? holidayDropdown.items.filter(
                                   item => holiday.days.indexOf(item.value) >= 0) : []
                onSelectionEdited: entries => {
                    holiday.days = entries.map(entry => entry.value)
                    if (holiday.form)
                        holiday.form.updatePromptValues({ holiday_shipping_days: holiday.days })
                }
            }
        }
    }
}
