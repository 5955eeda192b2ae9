import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The labelled form field: a floating label (with a red "*" when required), the text, the
// error under it and, with a maximum length, a counter once the maximum is reached. Typing
// keeps what `inputRule` takes, up to `inputLimit` (the maximum length unless set); with
// `inputLimitFirst` a paste is cut to the limit before the rule judges it. Text
// whose markup sanitising would change is refused before the caller is asked: `validating`
// lets it set `validatorMessage` (empty when the text is fine).
Column {
    id: field

    property alias text: input.text
    property string hintText: ""
    property string label: ""
    property bool required: false
    property bool readOnly: false
    property real fontSize: Scaled.sp(14)
    property int maximumLength: 0
    property int inputRule: TextFilter.Any
    property int inputLimit: maximumLength
    property bool inputLimitFirst: false
    property int maximumLines: 1
    property string validatorMessage: ""
    property color disabledFill: AppTheme.colors.disabledColor

    readonly property string errorMessage: checked ? message : ""
    readonly property string counterText: FieldRules.limitCounter(input.text, maximumLength)
    property bool checked: false
    property string message: ""

    signal edited(string text)
    signal validating(string text)

    // The form's check: shows the message and tells whether the text may be sent.
    function validateField(): bool {
        const markup = FieldRules.markupMessage(input.text)
        validatorMessage = ""
        if (markup === "")
            validating(input.text)
        message = markup !== "" ? markup : validatorMessage
        checked = true
        return message === ""
    }

    spacing: Scaled.h(4)

    Row {
        visible: field.label !== ""
        spacing: Scaled.w(2)
        Text {
            objectName: "fieldLabel"
            textFormat: Text.PlainText
            text: field.label
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
        Text {
            objectName: "fieldRequiredMark"
            textFormat: Text.PlainText
            visible: field.required
            text: "*"
            color: AppTheme.colors.error
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }

    Rectangle {
        width: field.width
        height: Math.max(Scaled.h(44), input.contentHeight + 2 * Scaled.h(14))
        radius: AppTheme.components.inputBorderRadius > 0 ? AppTheme.components.inputBorderRadius
                                                          : Scaled.r(8)
        color: field.enabled && !field.readOnly ? AppTheme.components.inputFill : field.disabledFill
        border.width: 1
        border.color: field.errorMessage !== "" ? AppTheme.colors.error
                      : input.activeFocus ? AppTheme.colors.primaryColor : AppTheme.components.inputEnabledBorder

        TextEdit {
            id: input
            objectName: "fieldText"
            textFormat: TextEdit.PlainText
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(12)
            anchors.rightMargin: Scaled.w(12)
            anchors.topMargin: Scaled.h(14)
            anchors.bottomMargin: Scaled.h(14)
            verticalAlignment: TextEdit.AlignVCenter
            wrapMode: field.maximumLines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
            clip: true
            readOnly: field.readOnly || !field.enabled
            color: field.enabled ? AppTheme.textTheme.bodyMedium.color : AppTheme.components.inputHint.color
            selectionColor: AppTheme.components.selectionColor
            font.family: AppTheme.fontFamily
            font.pixelSize: field.fontSize
            activeFocusOnTab: true
            Keys.onReturnPressed: (event) => event.accepted = field.maximumLines <= 1

            TextFilter {
                id: filter
                target: input
                rule: field.inputRule
                maximumLength: field.inputLimit
                limitFirst: field.inputLimitFirst
            }
            onTextChanged: {
                if (!filter.pass())
                    return
                if (activeFocus) {
                    field.validateField()
                    field.edited(text)
                }
            }

            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: field.hintText
                visible: input.text === ""
                elide: Text.ElideRight
                color: field.enabled ? AppTheme.components.inputHint.color : ColorConstants.disableTextColor
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
            }
        }
    }

    Item {
        width: field.width
        height: Math.max(error.implicitHeight, counter.implicitHeight)
        visible: error.text !== "" || counter.text !== ""
        Text {
            id: error
            objectName: "fieldError"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: counter.left
            text: field.errorMessage
            wrapMode: Text.Wrap
            color: AppTheme.colors.error
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
        Text {
            id: counter
            objectName: "fieldCounter"
            textFormat: Text.PlainText
            anchors.right: parent.right
            text: field.counterText
            color: AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
