import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// One template on the phone list: its name, two lines of its message, the author chip, the
// shortcut chip and, where allowed, the delete button. A tap on the row edits it.
TemplateCardFrame {
    id: item

    implicitHeight: column.implicitHeight + 2 * Scaled.r(12)

    MouseArea {
        anchors.fill: parent
        onClicked: item.editRequested()
    }
    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Scaled.r(12)
        spacing: Scaled.h(6)
        TemplateSummary {
            width: parent.width
            quickReply: item.quickReply
        }
        Rectangle {
            width: Math.min(authorText.implicitWidth + Scaled.w(16), parent.width)
            height: Scaled.h(24)
            radius: Scaled.r(6)
            color: AppTheme.colors.scaffoldBackgroundColor
            CustomText {
                id: authorText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - Scaled.w(16))
                maxLines: 1
                text: qsTrId("quick_reply_created_by") + " " + item.author
                fontSize: Scaled.sp(11)
            }
        }
        Item {
            width: parent.width
            height: Scaled.h(32)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(code.implicitWidth + Scaled.w(16), LayoutScale.windowWidth * 0.4)
                height: Scaled.h(26)
                radius: Scaled.r(6)
                color: ColorConstants.bubbleUserMessage
                CustomText {
                    id: code
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - Scaled.w(16))
                    maxLines: 1
                    text: item.quickReply.shortcutCode
                    fontSize: Scaled.sp(12)
                }
            }
            FlatIconButton {
                objectName: "quickReplyRowDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: item.deletable
                icon: ImagesPath.url("assets/svg/ic_delete_acion.svg")
                onTap: item.deleteRequested()
            }
        }
    }
}
