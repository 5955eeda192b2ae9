pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// One stored configuration, read-only: name, modes and schedule, stores, fallback keywords,
// the order and product answers, custom instructions and size charts. `shown` is ChatAssistantSwitch.shown.
Column {
    id: sections
    objectName: "chatAssistantSections"

    required property var shown
    property bool mobile: false
    readonly property real textSize: Scaled.sp(sections.mobile ? 12 : 14)
    readonly property real chipHeight: Scaled.h(sections.mobile ? 20 : 28)

    spacing: Scaled.h(12)

    component Heading: CustomText {
        font.weight: Font.Bold
        fontSize: Scaled.sp(14)
    }
    component Chip: Rectangle {
        id: chip
        property string label: ""
        height: sections.chipHeight
        width: chipRow.implicitWidth + Scaled.w(16)
        radius: height / 2
        color: AppTheme.colors.hoverColor
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: Scaled.w(4)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(6); height: width; radius: width / 2
                color: AppTheme.palette.accent
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                fontSize: Scaled.sp(sections.mobile ? 10 : 12)
                text: chip.label
            }
        }
    }
    component NamedList: Column {
        id: named
        property string title: ""
        property var entries: []
        width: sections.width
        spacing: Scaled.h(6)
        CustomText { font.weight: Font.Bold; fontSize: Scaled.sp(16); text: named.title }
        CustomText {
            visible: named.entries.length === 0
            color: ColorConstants.colorPrimaryGreyText
            text: "-"
        }
        Repeater {
            model: named.entries
            Column {
                id: entry
                required property var modelData
                width: named.width
                CustomText { font.weight: Font.Bold; text: entry.modelData.name }
                CustomText {
                    width: parent.width
                    maxLines: 99
                    wrapMode: Text.Wrap
                    fontSize: sections.mobile ? Scaled.sp(12) : Scaled.sp(14)
                    text: entry.modelData.description
                }
            }
        }
    }

    Heading { text: qsTrId("assistant_name") }
    TextEdit {
        objectName: "chatAssistantDetailTitle"
        width: sections.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: AppTheme.textTheme.bodyMedium.color
        font.pixelSize: sections.textSize
        text: sections.shown.title ?? ""
    }
    Flickable {
        width: sections.width
        height: sections.chipHeight
        contentWidth: chips.implicitWidth
        clip: true
        Row {
            id: chips
            spacing: Scaled.w(6)
            Repeater {
                model: sections.shown.chips ?? []
                Chip {
                    required property string modelData
                    objectName: "chatAssistantChip"
                    label: modelData
                }
            }
        }
    }
    Heading { text: qsTrId("assistant_store") }
    Flow {
        width: sections.width
        spacing: Scaled.w(8)
        Repeater {
            model: sections.shown.stores ?? []
            Row {
                id: store
                required property var modelData
                spacing: Scaled.w(4)
                CustomImage {
                    width: Scaled.r(sections.mobile ? 14 : 16)
                    height: Scaled.r(sections.mobile ? 16 : 18)
                    source: store.modelData.thumb
                }
                CustomText {
                    objectName: "chatAssistantDetailStore"
                    fontSize: sections.textSize
                    text: store.modelData.name
                    HoverHandler { id: storeHover }
                    ToolTip.visible: storeHover.hovered && store.modelData.tip !== ""
                    ToolTip.text: store.modelData.tip
                }
            }
        }
    }
    Heading { text: qsTrId("assistant_form_fallback") }
    Flow {
        width: sections.width
        spacing: Scaled.w(4)
        Repeater {
            model: sections.shown.fallback ?? []
            Chip {
                required property string modelData
                objectName: "chatAssistantFallback"
                label: modelData
            }
        }
    }
    // The order and product questions as answered, made afresh for each assistant shown.
    Repeater {
        model: sections.shown.prompt ? [sections.shown.prompt] : []
        Column {
            id: answers
            required property var modelData
            objectName: "chatAssistantAnswers"
            width: sections.width
            spacing: Scaled.h(12)
            Heading { text: qsTrId("assistant_form_order_time") }
            QuestionRegularContent {
                width: answers.width
                prompt: answers.modelData
                editable: false
            }
            // Phones show instant delivery above same-day, wide screens below it.
            Repeater {
                model: [{ name: "answerInstantAbove", delivery: "instant", phone: true, wide: false },
                        { name: "answerSameDay", delivery: "sameday", phone: true, wide: true },
                        { name: "answerInstantBelow", delivery: "instant", phone: false, wide: true }]
                QuestionTimedContent {
                    required property var modelData
                    objectName: modelData.name
                    visible: sections.mobile ? modelData.phone : modelData.wide
                    width: answers.width
                    prompt: answers.modelData
                    editable: false
                    delivery: modelData.delivery
                }
            }
            QuestionHolidayContent {
                width: answers.width
                prompt: answers.modelData
                editable: false
            }
            Heading { text: qsTrId("assistant_form_product") }
            ProductRecommendationContent {
                width: answers.width
                prompt: answers.modelData
                editable: false
            }
        }
    }
    NamedList {
        objectName: "chatAssistantInstructions"
        title: qsTrId("assistant_instruction_custom")
        entries: sections.shown.instructions ?? []
    }
    NamedList {
        objectName: "chatAssistantCharts"
        title: qsTrId("assistant_size_chart")
        entries: sections.shown.charts ?? []
    }
}
