pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The fallback keywords: words in a buyer's message that call for an admin. Enter or a comma
// turns the typed word into a chip; blanks never get in; a chip's clear button removes it.
// Under the field: the form model's message, else the field's own, else the help line.
Item {
    id: fallback

    required property var form
    property var startKeywords: []
    // What lies behind the field, so the label hides the frame's line: the wide card or the
    // phone page.
    property color backdrop: LayoutScale.isMobile
                             ? AppTheme.colors.scaffoldBackgroundColor
                             : AppTheme.components.dialogBackground.a > 0
                               ? AppTheme.components.dialogBackground : AppTheme.colors.cardColor
    readonly property alias keywords: words.keywords
    // The form model's message; the form goes first when the page closes.
    readonly property string modelError: form ? form.state.fallbackError : ""

    implicitHeight: frame.y + frame.height + Scaled.h(4) + below.implicitHeight

    FallbackKeywords {
        id: words
        objectName: "fallbackKeywords"
        onReported: list => fallback.form.updatePromptValues({ fallback: list })
    }
    Component.onCompleted: words.start(startKeywords)

    Rectangle {
        id: frame
        y: Scaled.h(8)
        width: fallback.width
        height: Math.max(Scaled.h(44), chips.implicitHeight + 2 * Scaled.h(10))
        radius: Scaled.r(8)
        color: "transparent"
        border.width: 1
        border.color: fallback.modelError !== "" || words.error !== "" ? AppTheme.colors.error
                      : input.activeFocus ? AppTheme.colors.primaryColor : AppTheme.components.inputEnabledBorder

        MouseArea {
            anchors.fill: parent
            onClicked: input.forceActiveFocus()
        }
        Flow {
            id: chips
            objectName: "fallbackChips"
            x: Scaled.w(12)
            y: Scaled.h(10)
            width: parent.width - 2 * x
            spacing: Scaled.w(6)
            Repeater {
                model: words.keywords
                delegate: KitChip {
                    required property string modelData
                    required property int index
                    objectName: "fallbackChip" + index
                    text: modelData
                    chipColour: AppTheme.colors.primaryColor
                    onRemoveClicked: words.remove(index)
                }
            }
            TextInput {
                id: input
                objectName: "fallbackInput"
                width: Math.max(Scaled.w(160), chips.width * 0.3)
                height: Scaled.h(24)
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                color: AppTheme.textTheme.bodyMedium.color
                selectionColor: AppTheme.components.selectionColor
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
                TextFilter {
                    id: filter
                    target: input
                    rule: TextFilter.NoSpace
                    maximumLength: 50
                }
                onTextChanged: {
                    if (!filter.pass())
                        return
                    const next = words.typed(text)
                    if (next !== text)
                        text = next
                }
                Keys.onReturnPressed: submit()
                Keys.onEnterPressed: submit()
                function submit() {
                    fallback.form.clearFallbackError()
                    text = words.submit(text)
                    forceActiveFocus()
                }
                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: input.text === ""
                    textFormat: Text.PlainText
                    text: qsTrId("assistant_fallback_hint")
                    color: AppTheme.components.inputHint.color
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(14)
                }
            }
        }
    }
    // The label over the frame's top-left corner, hiding the line behind it.
    Rectangle {
        x: Scaled.w(10)
        width: badge.implicitWidth + Scaled.w(8)
        height: badge.implicitHeight
        color: fallback.backdrop
        KitFieldLabel {
            id: badge
            x: Scaled.w(4)
            text: qsTrId("assistant_form_fallback")
            isRequired: true
        }
    }
    Item {
        id: below
        anchors.top: frame.bottom
        anchors.topMargin: Scaled.h(4)
        width: fallback.width
        implicitHeight: Math.max(help.implicitHeight, counter.implicitHeight)
        Text {
            id: help
            objectName: "fallbackMessage"
            anchors.left: parent.left
            anchors.right: counter.left
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            readonly property string error: fallback.modelError !== ""
                                            ? fallback.modelError : words.error
            text: error !== "" ? error : qsTrId("assistant_fallback_help")
            color: error !== "" ? AppTheme.colors.error : AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
        Text {
            id: counter
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: input.length + "/50"
            color: AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
