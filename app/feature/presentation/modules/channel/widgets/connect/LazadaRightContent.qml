import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The Lazada form: the store's name and the seller account's e-mail. Connect sends them as
// typed once both inputs have reported a valid value; an untouched input has not.
Item {
    id: content

    property bool loading: false
    property bool nameValid: false
    property bool emailValid: false
    signal connect(string shopName, string email)

    function submit() {
        if (content.nameValid && content.emailValid)
            content.connect(name.text, email.text)
        else
            CustomToast.showError(qsTrId("account_invalid_data"))
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.w(20)
        spacing: Scaled.h(16)

        ConnectFieldRow {
            label: qsTrId("channel_column_store")
            CustomInputTextFieldWidget {
                id: name
                objectName: "lazadaStoreName"
                width: parent.width
                fieldHeight: Scaled.h(36)
                hintText: qsTrId("channel_column_store")
                onValidityChanged: (valid) => content.nameValid = valid
            }
        }
        ConnectFieldRow {
            label: qsTrId("reauthorize_lazada_email")
            CustomInputTextFieldWidget {
                id: email
                objectName: "lazadaEmail"
                width: parent.width
                fieldHeight: Scaled.h(36)
                inputType: InputValidation.Email
                hintText: qsTrId("connect_email_hint")
                onValidityChanged: (valid) => content.emailValid = valid
            }
        }
    }
    ConnectFooter {
        anchors.bottom: parent.bottom
        width: parent.width
        loading: content.loading
        onTap: content.submit()
    }
}
