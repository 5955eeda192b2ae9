import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The body of a confirmation: the delete mark, the question and its buttons; cancel and
// submit are reported, the owner closes.
Rectangle {
    id: content

    property string message: ""
    property string titleSubmit: qsTrId("kit_save")
    property string titleCancel: qsTrId("kit_cancel")
    property bool disableCancelButton: false
    property bool sheet: false
    property real margin: Scaled.r(16)
    property real innerHorizontal: 0
    property real innerVertical: 0

    signal submit()
    signal cancel()

    radius: Scaled.r(16)
    color: sheet ? AppTheme.components.bottomSheetBackground : AppTheme.components.dialogBackground
    implicitHeight: column.implicitHeight + 2 * (margin + innerVertical)

    Column {
        id: column
        anchors.fill: parent
        anchors.leftMargin: content.margin + content.innerHorizontal
        anchors.rightMargin: content.margin + content.innerHorizontal
        anchors.topMargin: content.margin + content.innerVertical
        anchors.bottomMargin: content.margin + content.innerVertical

        DeleteMarkQuestion {
            width: parent.width
            message: content.message
            messageName: "confirmationMessage"
            fontSize: Scaled.sp(14)
            fontWeight: AppTextStyles.subHeader.weight
        }
        Item { width: 1; height: Scaled.h(30) }
        Row {
            id: buttons
            width: parent.width
            spacing: Scaled.w(12)
            readonly property real share: content.disableCancelButton
                                          ? width : (width - spacing) / 2

            CustomButton {
                objectName: "confirmationCancel"
                width: buttons.share
                height: Scaled.h(36)
                visible: !content.disableCancelButton
                buttonType: CustomButton.Outline
                title: content.titleCancel
                onTap: content.cancel()
            }
            CustomButton {
                objectName: "confirmationSubmit"
                width: buttons.share
                height: Scaled.h(36)
                title: content.titleSubmit
                onTap: content.submit()
            }
        }
    }
}
