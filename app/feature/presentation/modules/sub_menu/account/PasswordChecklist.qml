import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// What the new password must contain, one row per rule as the form marks it: grey before
// the first edit, a red cross when unmet, a green tick and struck-through text when met.
Column {
    id: checklist

    required property PasswordForm form

    spacing: Scaled.h(6)

    CustomText {
        text: qsTrId("account_checklist_title")
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
    }
    Repeater {
        model: [
            { name: "checkLength", text: qsTrId("validate_password_length"), mark: checklist.form.lengthMark },
            { name: "checkCapital", text: qsTrId("validate_password_capital"), mark: checklist.form.capitalMark },
            { name: "checkDigit", text: qsTrId("validate_password_digit"), mark: checklist.form.digitMark },
            { name: "checkSpecial", text: qsTrId("validate_password_special"), mark: checklist.form.specialMark },
            { name: "checkMatch", text: qsTrId("account_checklist_match"), mark: checklist.form.matchMark }
        ]
        delegate: Row {
            id: row
            required property var modelData
            readonly property int mark: modelData.mark
            readonly property color tone: mark === PasswordForm.Passed ? AppTheme.palette.passed
                                        : mark === PasswordForm.Failure ? AppTheme.colors.error : AppTheme.palette.quietGrey
            objectName: modelData.name
            spacing: Scaled.w(6)
            height: Scaled.h(18)

            TintedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(14)
                height: width
                visible: row.mark !== PasswordForm.None
                picture: ImagesPath.url(row.mark === PasswordForm.Passed ? "assets/svg/ic_check_chats.svg"
                                                                         : "assets/svg/ic_close.svg")
                tint: row.tone
            }
            CustomText {
                objectName: row.modelData.name + "Text"
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.text
                color: row.tone
                fontSize: Scaled.sp(12)
                font.strikeout: row.mark === PasswordForm.Passed
            }
        }
    }
}
