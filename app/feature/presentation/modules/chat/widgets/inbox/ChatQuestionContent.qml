import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A question about conversations before a change is sent: picture, title, question and the
// cancel and confirm buttons side by side. The confirm button shows its ring while the
// request runs and ignores presses then. Parts are named after `namePrefix` ("Title",
// "Question", "Cancel", "Confirm").
Rectangle {
    id: content

    property string namePrefix: "question"
    property string title: ""
    property string question: ""
    property string confirmTitle: qsTrId("kit_yes")
    property real iconSize: Scaled.r(96)
    property bool loading: false

    signal submit()
    signal cancel()

    implicitHeight: column.implicitHeight + 2 * Scaled.h(24)
    radius: Scaled.r(16)
    color: AppTheme.components.bottomSheetBackground

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Scaled.w(24)
        anchors.rightMargin: Scaled.w(24)
        spacing: Scaled.h(12)

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: content.iconSize
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            source: ImagesPath.url("assets/svg/icon_delete.svg")
        }
        CustomText {
            objectName: content.namePrefix + "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: content.title
            fontSize: Scaled.sp(18)
            font.weight: Font.Bold
            color: AppTheme.textTheme.titleMedium.color
        }
        WrappedText {
            objectName: content.namePrefix + "Question"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: content.question
        }
        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerColor
        }
        FormButtons {
            width: parent.width
            buttonWidth: (width - spacing) / 2
            buttonHeight: Scaled.h(36)
            cancelName: content.namePrefix + "Cancel"
            saveName: content.namePrefix + "Confirm"
            cancelTitle: qsTrId("kit_cancel")
            saveTitle: content.confirmTitle
            saveLoading: content.loading
            onCancel: content.cancel()
            // A second press while the request runs would send it twice.
            onSave: if (!content.loading) content.submit()
        }
    }
}
