import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The reply message: a box of 10 lines with a scroll bar; in its bottom-left corner the "/"
// button, which opens the quick-reply picker, and on wide forms the emoji button. Only what
// the user types is reported, at most 500 characters of it; `setText` puts text in from the
// form.
Item {
    id: field

    property bool emoji: false
    property string errorText: ""
    property string counterText: ""
    property alias input: edit
    property alias text: edit.text

    signal edited(string text)
    signal shortcutRequested()
    signal emojiInserted(string text)

    function setText(text: string) {
        edit.text = text
    }
    function focusAtEnd() {
        edit.forceActiveFocus()
        edit.cursorPosition = edit.text.length
    }

    implicitHeight: label.height + box.height + below.implicitHeight + Scaled.h(4)

    RequiredLabel {
        id: label
        visible: LayoutScale.isMobile
        height: visible ? implicitHeight + Scaled.h(6) : 0
        text: qsTrId("auto_reply_message")
    }
    Rectangle {
        id: box
        anchors.top: label.bottom
        width: parent.width
        height: Scaled.h(140)
        radius: Scaled.r(8)
        color: AppTheme.components.inputFill
        border.width: 1
        border.color: field.errorText !== "" ? AppTheme.colors.error
                      : edit.activeFocus ? AppTheme.colors.primaryColor : ColorConstants.colorPrimaryBorder
        Flickable {
            id: flick
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(10)
            anchors.rightMargin: Scaled.w(14)
            anchors.topMargin: Scaled.h(8)
            anchors.bottomMargin: Scaled.h(44)
            contentHeight: edit.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            TextEdit {
                id: edit
                objectName: field.objectName + "Input"
                width: flick.width
                height: Math.max(implicitHeight, flick.height)
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: AppTheme.textTheme.bodyMedium.color
                selectionColor: AppTheme.components.selectionColor
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < flick.contentY)
                        flick.contentY = cursorRectangle.y
                    else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                        flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                }
                TextFilter {
                    id: filter
                    target: edit
                    maximumLength: 500
                    countCharacters: true
                }
                onTextChanged: if (filter.pass() && activeFocus) field.edited(text)
                Text {
                    anchors.fill: parent
                    visible: edit.text === ""
                    text: qsTrId("auto_reply_message_hint")
                    textFormat: Text.PlainText
                    color: AppTheme.components.inputHint.color
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(14)
                }
            }
        }
        Row {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: Scaled.w(4)
            anchors.bottomMargin: Scaled.h(2)
            spacing: Scaled.w(2)
            Item {
                objectName: field.objectName + "Shortcut"
                width: Scaled.r(40)
                height: Scaled.r(40)
                Rectangle {
                    anchors.centerIn: parent
                    width: Scaled.r(22)
                    height: Scaled.r(22)
                    radius: Scaled.r(4)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.iconColor
                    Text {
                        anchors.centerIn: parent
                        text: "/"
                        color: AppTheme.colors.iconColor
                        font.family: AppTheme.fontFamily
                        font.pixelSize: Scaled.sp(14)
                        font.weight: Font.Black
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: field.shortcutRequested()
                }
            }
            EmoticonTooltip {
                objectName: field.objectName + "Emoji"
                anchors.verticalCenter: parent.verticalCenter
                visible: field.emoji
                field: edit
                onEmojiSelected: field.emojiInserted(edit.text)
            }
        }
    }
    Column {
        id: below
        anchors.top: box.bottom
        anchors.topMargin: Scaled.h(2)
        width: parent.width
        Text {
            objectName: field.objectName + "Counter"
            visible: field.counterText !== ""
            textFormat: Text.PlainText
            text: field.counterText
            color: ColorConstants.colorPrimaryGreyText
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(11)
        }
        FieldError {
            objectName: field.objectName + "Error"
            text: field.errorText
        }
    }
}
