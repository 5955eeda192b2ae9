import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The bordered one-line input of sign-in, password and short forms. Every edit loses its
// emoji (never in password inputs), is validated by `inputType`, and is reported in this
// order: `edited(text)`, `validityChanged(valid)`, `messageChanged(message)`. The red border
// and the warning row show the error; `error` forces them.
Column {
    id: field

    property alias text: input.text
    property string hintText: ""
    property bool readOnly: false
    property bool error: false
    property string initialErrorMessage: ""
    property int inputType: InputValidation.Text
    property bool validate: true
    property bool currentPassword: false
    property int maximumLength: 0
    property color fillColor: AppTheme.components.inputFill
    property real radius: Scaled.r(8)
    property real fieldHeight: Scaled.h(40)
    property bool obscured: true

    readonly property bool errorLook: validation.error
    readonly property bool password: inputType === InputValidation.Password

    signal edited(string text)
    signal validityChanged(bool valid)
    signal messageChanged(string message)
    signal submitted(string text)

    spacing: Scaled.h(8)

    InputValidation {
        id: validation
        inputType: field.inputType
        validate: field.validate
        currentPassword: field.currentPassword
        initialMessage: field.initialErrorMessage
        forcedError: field.error
    }
    Component.onCompleted: validation.count(input.text)

    Rectangle {
        id: box
        objectName: "inputBox"
        width: field.width
        height: field.fieldHeight
        radius: field.radius
        color: field.readOnly ? AppTheme.colors.disabledColor : field.fillColor
        // A hairline in the dark theme, but an error always shows a full line.
        border.width: AppTheme.dark && !field.errorLook ? 0.3 : 1
        border.color: field.errorLook ? AppTheme.colors.error : AppTheme.components.inputEnabledBorder

        TextInput {
            id: input
            objectName: "inputText"
            anchors.left: parent.left
            anchors.right: eye.visible ? eye.left : parent.right
            anchors.leftMargin: Scaled.w(12)
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            readOnly: field.readOnly
            enabled: !field.readOnly
            echoMode: field.password && field.obscured ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            color: field.readOnly ? AppTheme.components.inputHint.color : AppTheme.textTheme.bodyMedium.color
            selectionColor: AppTheme.components.selectionColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            activeFocusOnTab: true

            TextFilter {
                id: filter
                target: input
                rule: field.password ? TextFilter.Any : TextFilter.NoEmoji
                maximumLength: field.maximumLength
            }
            // Either signal may come first: the filter judges each edit once.
            onTextChanged: filter.pass()
            onTextEdited: {
                filter.pass()
                validation.check(text)
                field.edited(text)
                field.validityChanged(!validation.error)
                field.messageChanged(validation.message)
            }
            onAccepted: field.submitted(text)
            onActiveFocusChanged: if (!activeFocus) validation.leftEmpty(text)

            Text {
                objectName: "inputHint"
                textFormat: Text.PlainText
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: field.hintText
                visible: input.text === ""
                color: AppTheme.components.inputHint.color
                elide: Text.ElideRight
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(14)
            }
        }

        Item {
            id: eye
            objectName: "inputEye"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(8)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(21); height: width
            visible: field.password
            TintedImage {
                anchors.fill: parent
                picture: ImagesPath.url("assets/svg/eye_no.svg")
                tint: AppTheme.colors.iconColor
                visible: field.obscured
            }
            LazyEyeGlyph {
                anchors.fill: parent
                active: !field.obscured
            }
            MouseArea { anchors.fill: parent; onClicked: field.obscured = !field.obscured }
        }
    }

    Text {
        objectName: "inputCounter"
        textFormat: Text.PlainText
        x: Scaled.w(8)
        visible: text !== ""
        text: validation.counterText
        color: AppTheme.colors.hintColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(12)
    }

    Row {
        objectName: "inputWarning"
        width: field.width
        spacing: Scaled.w(8)
        visible: field.errorLook

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(12); height: width
            picture: ImagesPath.url("assets/svg/fe_warning.svg")
            tint: AppTheme.colors.error
            visible: !validation.lengthExceeded
        }
        Text {
            objectName: "inputWarningText"
            textFormat: Text.PlainText
            width: parent.width - x
            text: validation.shownMessage
            wrapMode: Text.Wrap
            color: validation.lengthExceeded ? AppTheme.colors.error : AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
