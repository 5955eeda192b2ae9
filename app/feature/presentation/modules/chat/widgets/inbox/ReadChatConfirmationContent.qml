import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The question before conversations are marked read: all of them when none is picked, else
// the picked ones. "Yes" shows its ring while the request runs.
Rectangle {
    id: content

    property bool bulk: true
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
            width: Scaled.r(96)
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width * 2
            source: ImagesPath.url("assets/svg/icon_delete.svg")
        }
        CustomText {
            objectName: "readChatTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: content.bulk ? qsTrId("inbox_read_all") : qsTrId("inbox_read_selected")
            fontSize: Scaled.sp(18)
            font.weight: Font.Bold
            color: AppTheme.textTheme.titleMedium.color
        }
        Text {
            objectName: "readChatQuestion"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: content.bulk ? qsTrId("inbox_read_all_question")
                               : qsTrId("inbox_read_selected_question")
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
        }
        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerColor
        }
        Row {
            width: parent.width
            spacing: Scaled.w(12)

            CustomButton {
                objectName: "readChatCancel"
                width: (parent.width - parent.spacing) / 2
                buttonType: CustomButton.Outline
                enabledColor: "#E47425"
                title: qsTrId("kit_cancel")
                onTap: content.cancel()
            }
            CustomButton {
                objectName: "readChatYes"
                width: (parent.width - parent.spacing) / 2
                enabledColor: "#E47425"
                title: qsTrId("kit_yes")
                isLoading: content.loading
                // A second press while the request runs would send it twice.
                onTap: if (!content.loading) content.submit()
            }
        }
    }
}
