import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The Lazada form: the store's name and the seller account's e-mail. Connect hands them on as
// typed; the holder checks them as the inputs do. On a phone's sheet the inputs stand one
// above the other and the sheet asks Yes.
Item {
    id: content

    property bool loading: false
    property bool narrow: false
    signal connect(string shopName, string email)

    function submit() {
        content.connect(name.text, email.text)
    }

    implicitHeight: fields.implicitHeight + 2 * fields.anchors.topMargin

    Column {
        id: fields
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: content.narrow ? Scaled.w(16) : Scaled.w(20)
        spacing: content.narrow ? Scaled.h(20) : Scaled.h(16)

        ConnectFieldRow {
            label: qsTrId("channel_column_store")
            stacked: content.narrow
            CustomInputTextFieldWidget {
                id: name
                objectName: "lazadaStoreName"
                width: parent.width
                fieldHeight: content.narrow ? Scaled.h(40) : Scaled.h(36)
                hintText: qsTrId("channel_column_store")
            }
        }
        ConnectFieldRow {
            label: qsTrId("reauthorize_lazada_email")
            stacked: content.narrow
            CustomInputTextFieldWidget {
                id: email
                objectName: "lazadaEmail"
                width: parent.width
                fieldHeight: content.narrow ? Scaled.h(40) : Scaled.h(36)
                inputType: InputValidation.Email
                hintText: content.narrow ? qsTrId("reauthorize_lazada_email")
                                         : qsTrId("connect_email_hint")
            }
        }
    }
    ConnectFooter {
        visible: !content.narrow
        loading: content.loading
        onTap: content.submit()
    }
}
