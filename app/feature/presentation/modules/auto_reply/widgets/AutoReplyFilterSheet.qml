import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AutoReply

// The phone filter sheet: search text, channel and store over the working values of the
// screen; "Apply" and "Reset" close it, the close icon or a tap outside only closes it.
T.Popup {
    id: sheet
    objectName: "autoReplyFilterSheet"

    property string search: ""
    property string channelKey: ""
    property string storeKey: ""
    property var channelChoices: []
    property StoreAutoReplyCubit stores: null

    signal searchEdited(string text)
    signal channelPicked(string key)
    signal storePicked(string key)
    signal applied()
    signal resetRequested()

    function openWith(search: string) {
        field.text = search
        sheet.open()
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    width: parent.width
    height: Math.max(parent.height * 0.45, column.implicitHeight + 2 * padding)
    y: parent.height - height
    padding: Scaled.r(16)
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrimLight }
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
        // Presses inside the sheet stop here, never reaching the list below.
        MouseArea { anchors.fill: parent }
    }

    Column {
        id: column
        width: sheet.availableWidth
        spacing: Scaled.h(14)
        DialogHeader {
            width: parent.width
            title: qsTrId("auto_reply_filter")
            dialog: sheet
        }
        CustomInputTextFieldWidget {
            id: field
            objectName: "autoReplySheetSearch"
            width: parent.width
            fieldHeight: Scaled.h(36)
            hintText: qsTrId("auto_reply_search")
            validate: false
            onTextChanged: sheet.searchEdited(text)
        }
        AutoReplyPicker {
            objectName: "autoReplySheetChannel"
            width: parent.width
            label: qsTrId("auto_reply_channel")
            hint: qsTrId("auto_reply_select_channel")
            items: sheet.channelChoices
            value: sheet.channelKey === "" ? "-" : sheet.channelKey
            onPicked: key => sheet.channelPicked(key)
        }
        AutoReplyPicker {
            objectName: "autoReplySheetStore"
            width: parent.width
            label: qsTrId("auto_reply_store")
            hint: qsTrId("auto_reply_select_shop")
            items: sheet.stores ? sheet.stores.state.choices : []
            loading: sheet.stores !== null && sheet.stores.state.loading
            value: sheet.storeKey === "" ? "-" : sheet.storeKey
            onPicked: key => sheet.storePicked(key)
        }
        CustomButton {
            objectName: "autoReplySheetApply"
            width: parent.width
            height: Scaled.h(40)
            title: qsTrId("auto_reply_apply")
            onTap: {
                sheet.applied()
                sheet.close()
            }
        }
        CustomButton {
            objectName: "autoReplySheetReset"
            width: parent.width
            height: Scaled.h(40)
            buttonType: CustomButton.Outline
            title: qsTrId("auto_reply_reset")
            onTap: {
                field.text = ""
                sheet.resetRequested()
                sheet.close()
            }
        }
    }
}
