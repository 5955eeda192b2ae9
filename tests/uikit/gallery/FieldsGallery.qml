import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Validating fields: each input type, read-only, forced error, the category counter and the
// labelled form field with its counter and with a typing rule.
GalleryPage {
    id: page
    property var events: []
    readonly property real column: Math.min(Scaled.w(360), width - 2 * Scaled.w(24))

    Flow {
        width: parent.width
        spacing: Scaled.w(40)

        Column {
            spacing: Scaled.h(12)
            width: page.column
            CustomInputTextFieldWidget {
                objectName: "textInput"; width: parent.width
                hintText: qsTrId("search_conversation")
                onEdited: (text) => page.events = page.events.concat(["edited:" + text])
                onValidityChanged: (valid) => page.events = page.events.concat(["valid:" + valid])
                onMessageChanged: (message) => page.events = page.events.concat(["message:" + message])
            }
            CustomInputTextFieldWidget { objectName: "emailInput"; width: parent.width
                                         inputType: InputValidation.Email; text: "budi@toko" }
            CustomInputTextFieldWidget { objectName: "passwordInput"; width: parent.width
                                         inputType: InputValidation.Password; text: "Rahasia1" }
            CustomInputTextFieldWidget { objectName: "categoryInput"; width: parent.width
                                         inputType: InputValidation.Category; text: "Promo" }
            CustomInputTextFieldWidget { width: parent.width; readOnly: true; text: "toko-budi" }
            CustomInputTextFieldWidget { width: parent.width; error: true
                                         initialErrorMessage: qsTrId("validate_required") }
        }
        Column {
            spacing: Scaled.h(12)
            width: page.column
            CustomTextField { objectName: "formField"; width: parent.width
                              label: qsTrId("menu_channel"); required: true; maximumLength: 50
                              hintText: qsTrId("search_conversation") }
            CustomTextField { width: parent.width; label: qsTrId("menu_quick_reply")
                              text: "<b>promo</b>" }
            CustomTextField { objectName: "formFieldLimited"; width: parent.width; maximumLength: 10
                              text: "abcdefghij"; label: qsTrId("menu_auto_reply") }
            CustomTextField { objectName: "formFieldName"; width: parent.width; maximumLength: 30
                              inputRule: TextFilter.Letters; label: qsTrId("agent_form_name") }
            CustomTextField { width: parent.width; enabled: false; label: qsTrId("menu_setting_theme")
                              hintText: qsTrId("search_conversation") }
            CustomTextField { width: parent.width; maximumLines: 3; label: qsTrId("conversations")
                              text: qsTrId("message_failed_no_internet") }
        }
    }
}
