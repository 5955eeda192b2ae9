import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The sign-in password box: hidden behind "•" unless `visibleText`, an eye that asks for the
// opposite, a red border and the error under the box while `errorText` is not empty. Every
// change is reported through `edited`, Enter through `submitted`.
Column {
    id: field

    property alias text: input.text
    property string errorText: ""
    property bool visibleText: false
    property bool submits: true

    signal edited(string text)
    signal toggled(bool visible)
    signal submitted(string text)

    spacing: Scaled.h(6)

    Rectangle {
        width: field.width
        height: Scaled.h(40)
        radius: Scaled.r(8)
        color: AppTheme.components.inputFill
        // A hairline in the dark theme, as the kit's inputs, but an error shows a full line.
        border.width: AppTheme.dark && field.errorText === "" ? 0.3 : 1
        border.color: field.errorText !== "" ? AppTheme.colors.error : AppTheme.components.inputEnabledBorder

        TextInput {
            id: input
            objectName: "loginPasswordInput"
            anchors.left: parent.left
            anchors.right: eye.left
            anchors.leftMargin: Scaled.w(12)
            anchors.rightMargin: Scaled.w(8)
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            echoMode: field.visibleText ? TextInput.Normal : TextInput.Password
            passwordCharacter: "•"
            color: AppTheme.textTheme.bodyMedium.color
            selectionColor: AppTheme.components.selectionColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            activeFocusOnTab: true
            onTextEdited: field.edited(text)
            onAccepted: if (field.submits) field.submitted(text)

            CustomText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("auth_password_hint")
                visible: input.text === ""
                color: AppTheme.components.inputHint.color
            }
        }

        Item {
            id: eye
            objectName: "loginPasswordEye"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(20); height: width
            TintedImage {
                anchors.fill: parent
                picture: ImagesPath.url("assets/svg/eye_no.svg")
                tint: AppTheme.colors.iconColor
                visible: !field.visibleText
            }
            LazyEyeGlyph {
                anchors.fill: parent
                active: field.visibleText
            }
            TapHandler { onTapped: field.toggled(!field.visibleText) }
        }
    }

    Row {
        objectName: "loginPasswordError"
        width: field.width
        spacing: Scaled.w(6)
        visible: field.errorText !== ""
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(12); height: width
            picture: ImagesPath.url("assets/svg/fe_warning.svg")
            tint: AppTheme.colors.error
        }
        WrappedText {
            objectName: "loginPasswordErrorText"
            width: parent.width - x
            text: field.errorText
            wrapMode: Text.Wrap
            color: AppTheme.colors.error
            fontSize: Scaled.sp(12)
        }
    }
}
