import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// One text field of the template form: the label column on wide layouts (a red "*" after
// it), the input with its typing rule, and under it the error (when given) or the counter.
// The name and message counters show only after the first change; the shortcut's at once.
Item {
    id: field

    enum Rule { Name, Shortcut, Content }

    property int rule: QuickReplyTextField.Name
    property string label: ""
    property string hint: ""
    property string initialText: ""
    property bool editable: true
    property string errorText: ""
    property string prefix: ""
    property bool multiLine: false
    property real boxHeight: Scaled.h(36)
    property real labelWidth: LayoutScale.isMobile ? 0 : Scaled.w(190)
    property alias input: edit
    property alias text: edit.text
    readonly property int maximum: rule === QuickReplyTextField.Name ? 15
                                  : rule === QuickReplyTextField.Shortcut ? 11 : 500
    property bool touched: rule === QuickReplyTextField.Shortcut

    signal edited(string text)

    implicitHeight: Math.max(labelText.implicitHeight, box.height + below.height + Scaled.h(4))

    RequiredLabel {
        id: labelText
        visible: field.labelWidth > 0
        width: field.labelWidth
        y: Scaled.h(8)
        text: field.label
    }
    Rectangle {
        id: box
        x: field.labelWidth
        width: field.width - field.labelWidth
        height: field.boxHeight
        radius: Scaled.r(8)
        color: field.editable ? AppTheme.components.inputFill : AppTheme.colors.disabledColor
        border.width: 1
        border.color: field.errorText !== "" ? AppTheme.colors.error
                      : edit.activeFocus ? AppTheme.colors.primaryColor : ColorConstants.colorPrimaryBorder
        Rectangle {
            id: prefixBox
            visible: field.prefix !== ""
            width: visible ? Scaled.r(40) : 0
            height: parent.height
            color: "transparent"
            CustomText {
                anchors.centerIn: parent
                text: field.prefix
            }
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: ColorConstants.colorPrimaryBorder
            }
        }
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.leftMargin: prefixBox.width + Scaled.w(10)
            anchors.rightMargin: Scaled.w(10)
            anchors.topMargin: field.multiLine ? Scaled.h(8) : 0
            anchors.bottomMargin: field.multiLine ? Scaled.h(32) : 0
            contentHeight: edit.implicitHeight
            clip: true
            interactive: field.multiLine
            TextEdit {
                id: edit
                objectName: field.objectName + "Input"
                width: flick.width
                height: field.multiLine ? Math.max(implicitHeight, flick.height) : flick.height
                text: field.initialText
                textFormat: TextEdit.PlainText
                verticalAlignment: field.multiLine ? TextEdit.AlignTop : TextEdit.AlignVCenter
                wrapMode: field.multiLine ? TextEdit.Wrap : TextEdit.NoWrap
                readOnly: !field.editable
                color: field.editable ? AppTheme.textTheme.bodyMedium.color : ColorConstants.disableTextColor
                selectionColor: AppTheme.components.selectionColor
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
                Keys.onReturnPressed: event => event.accepted = !field.multiLine
                Keys.onEnterPressed: event => event.accepted = !field.multiLine
                TextFilter {
                    id: filter
                    target: edit
                    rule: field.rule === QuickReplyTextField.Name ? TextFilter.LettersDigitsSpace
                          : field.rule === QuickReplyTextField.Shortcut ? TextFilter.Code
                          : TextFilter.Any
                    maximumLength: field.maximum
                }
                onTextChanged: {
                    if (!filter.pass() || !activeFocus)
                        return
                    field.touched = true
                    field.edited(text)
                }
                Text {
                    anchors.fill: parent
                    visible: edit.text === ""
                    text: field.hint
                    textFormat: Text.PlainText
                    verticalAlignment: edit.verticalAlignment
                    color: AppTheme.components.inputHint.color
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(14)
                }
            }
        }
    }
    Row {
        id: below
        anchors.top: box.bottom
        anchors.topMargin: Scaled.h(2)
        x: field.labelWidth
        width: box.width
        height: Scaled.h(16)
        spacing: Scaled.w(4)
        TintedImage {
            visible: field.errorText !== ""
            width: Scaled.r(12)
            height: Scaled.r(12)
            anchors.verticalCenter: parent.verticalCenter
            picture: ImagesPath.url("assets/svg/fe_warning.svg")
            tint: AppTheme.colors.error
        }
        Text {
            objectName: field.objectName + "Message"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: field.errorText !== "" ? field.errorText
                  : field.touched ? QuickReplyFields.counter(edit.text, field.maximum) : ""
            color: field.errorText !== "" ? AppTheme.colors.error : ColorConstants.colorPrimaryGreyText
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(11)
        }
    }
}
