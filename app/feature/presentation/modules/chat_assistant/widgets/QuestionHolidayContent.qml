pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Weekend and holiday shipping: yes with the days (Saturday, Sunday, national holidays), or
// no, which empties the days. Each turn to yes makes a fresh, empty dropdown.
Column {
    id: question

    property var prompt: ({})
    property var form: null
    property bool editable: true
    property int answer: -1
    property var days: []

    spacing: Scaled.h(8)

    Component.onCompleted: {
        const stored = prompt.holiday_shipping
        answer = stored === true ? 1 : stored === false ? 0 : -1
        days = prompt.holiday_shipping_days ?? []
    }

    function setValue(value: int) {
        answer = value
        if (value === 0)
            days = []
        if (form)
            form.updatePromptValues({ holiday_shipping: value === 1, holiday_shipping_days: days })
    }

    AssistantQuestionText {
        width: question.width
        question: qsTrId("assistant_question_holiday")
    }
    AssistantRadio {
        objectName: "questionYes"
        width: question.width
        checked: question.answer === 1
        editable: question.editable
        text: qsTrId("assistant_answer_holiday")
        onChosen: question.setValue(1)
    }
    Item {
        id: dropdownSlot
        x: Scaled.w(38)
        width: LayoutScale.isMobile ? question.width - x : Math.min(question.width - x, Scaled.w(360))
        implicitHeight: holidayDays.implicitHeight
        height: implicitHeight
        // One fresh dropdown per "yes", read from the days chosen when it appears.
        Repeater {
            id: holidayDays
            objectName: "holidayDays"
            readonly property real implicitHeight: count > 0 ? itemAt(0).implicitHeight : 0
            model: [question.answer === 1 ? "yes" : "no"]
            delegate: CustomMultipleDropdown {
                id: holidayDropdown
                required property string modelData
                objectName: "holidayDropdown"
                width: dropdownSlot.width
                label: qsTrId("assistant_holiday_label")
                isRequired: true
                hint: qsTrId("picker_day")
                isEnabled: holidayDropdown.modelData === "yes" && question.editable
                keepItemOrder: false
                items: holidayDropdown.modelData === "yes" ? [
                    { value: "6", label: qsTrId("day_saturday") },
                    { value: "7", label: qsTrId("day_sunday") },
                    { value: "99", label: qsTrId("assistant_national_holiday") }
                ] : []
                selectedItems: holidayDropdown.modelData === "yes" ? holidayDropdown.items.filter(
                                   item => question.days.indexOf(item.value) >= 0) : []
                onSelectionEdited: entries => {
                    question.days = entries.map(entry => entry.value)
                    if (question.form)
                        question.form.updatePromptValues({ holiday_shipping_days: question.days })
                }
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
