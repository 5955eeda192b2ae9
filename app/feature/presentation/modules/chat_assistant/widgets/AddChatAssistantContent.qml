import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The assistant form's sections, top to bottom, in one column that keeps every section
// alive (so the checks of sections scrolled away still show). Each section starts from the
// form model as it was when the form opened and writes every change back at once.
Column {
    id: content

    required property var form
    required property var saver
    // The sections read their starting values from it once, when they are made.
    readonly property var prompt: form ? form.state.prompt : ({})

    spacing: Scaled.h(16)

    // The checks that the dropdowns show themselves follow the form model's messages.
    Connections {
        target: content.form
        function onStateChanged() {
            if (content.form.state.storeError !== "")
                stores.validate()
            if (content.form.state.scheduleDayError !== "")
                days.validate()
            const markup = FieldRules.markupMessage(nameField.text)
            nameField.message = markup !== "" ? markup : content.form.state.nameError
            nameField.checked = nameField.message !== ""
        }
    }

    CustomTextField {
        id: nameField
        objectName: "assistantNameField"
        width: content.width
        label: qsTrId("assistant_form_name")
        required: true
        hintText: qsTrId("assistant_form_name_hint")
        maximumLength: 50
        Component.onCompleted: text = content.saver.startName
        onEdited: text => content.form.updatePromptValues({ title: text })
    }
    StoresDropdown {
        id: stores
        objectName: "assistantStores"
        width: content.width
        isRequired: true
        selectedStoreIds: (content.prompt.store_ids ?? []).map(id => String(id))
        form: QtObject {
            function validate() { stores.validate() }
        }
        onStoresEdited: ids => content.form.updatePromptValues(
                            { store_ids: ids.map(id => parseInt(id, 10)) })
    }

    PartAddAssistantHeader { text: qsTrId("assistant_form_mode") }
    AssistantModeCheckbox {
        objectName: "assistantAutoReply"
        width: content.width
        title: "Auto Reply"
        note: qsTrId("assistant_form_auto_reply_note")
        startValue: content.prompt.mode_auto_reply === true
        onEdited: value => content.form.updatePromptValues({ mode_auto_reply: value })
    }
    AssistantModeCheckbox {
        objectName: "assistantAssistOnly"
        width: content.width
        title: "Assist Only"
        note: qsTrId("assistant_form_assist_only_note")
        startValue: content.prompt.mode_assist_only === true
        onEdited: value => content.form.updatePromptValues({ mode_assist_only: value })
    }

    PartAddAssistantHeader { text: qsTrId("assistant_form_fallback") }
    FallbackField {
        objectName: "assistantFallback"
        width: content.width
        form: content.form
        startKeywords: content.prompt.fallback ?? []
    }

    PartAddAssistantHeader { text: qsTrId("assistant_form_schedule") }
    MultipleDayDropdown {
        id: days
        objectName: "assistantDays"
        width: content.width
        selectedDays: content.prompt.schedule_days ?? []
        onDaysEdited: numbers => content.form.updatePromptValues({ schedule_days: numbers })
        onMenuOpenChanged: days.validate()
    }
    ScheduleTimeContent {
        objectName: "assistantSchedule"
        width: content.width
        form: content.form
    }

    PartAddAssistantHeader { text: qsTrId("assistant_form_order_time") }
    QuestionRegularContent {
        objectName: "questionRegular"
        width: content.width
        prompt: content.prompt
        form: content.form
    }
    QuestionTimedContent {
        objectName: "questionSameDay"
        width: content.width
        prompt: content.prompt
        form: content.form
        delivery: "sameday"
    }
    QuestionTimedContent {
        objectName: "questionInstant"
        width: content.width
        prompt: content.prompt
        form: content.form
        delivery: "instant"
    }
    QuestionHolidayContent {
        objectName: "questionHoliday"
        width: content.width
        prompt: content.prompt
        form: content.form
    }

    PartAddAssistantHeader { text: qsTrId("assistant_form_product") }
    ProductRecommendationContent {
        objectName: "questionProduct"
        width: content.width
        prompt: content.prompt
        form: content.form
    }

    AssistantFieldList {
        objectName: "assistantInstructions"
        width: content.width
        rows: content.form ? content.form.customInstructionFields : []
        title: qsTrId("assistant_instruction_custom")
        kind: "instruction"
        nameLabel: qsTrId("assistant_instruction_name")
        nameHint: qsTrId("assistant_input_prefix") + qsTrId("assistant_instruction_name").toLowerCase()
        descriptionLabel: qsTrId("assistant_instruction_description")
        descriptionHint: qsTrId("assistant_input_prefix")
                         + qsTrId("assistant_instruction_description").toLowerCase()
        descriptionLines: LayoutScale.isMobile ? 6 : 8
        addTitle: qsTrId("assistant_add_instruction")
        deleteQuestion: qsTrId("assistant_delete_instruction")
        onAddRequested: content.form.addCustomInstructionRow()
        onRemoveRequested: (at) => content.form.removeCustomInstructionRow(at)
    }
    AssistantFieldList {
        objectName: "assistantCharts"
        width: content.width
        rows: content.form ? content.form.chartFields : []
        title: qsTrId("assistant_size_chart")
        kind: "chart"
        nameLabel: qsTrId("assistant_chart_name")
        nameHint: qsTrId("assistant_chart_name_hint")
        descriptionLabel: qsTrId("assistant_size_chart")
        descriptionHint: qsTrId("assistant_chart_hint")
        descriptionLines: 5
        addTitle: qsTrId("assistant_add_chart")
        deleteQuestion: qsTrId("assistant_delete_chart")
        fromPicture: true
        onAddRequested: content.form.addChartRow()
        onRemoveRequested: (at) => content.form.removeChartRow(at)
    }
    Item { width: 1; height: Scaled.h(24) }
}
