import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Why the conversation list has nothing to show, in its place. Wide: the text alone, centred in
// grey. Phone: the empty-chat picture above it (and, with `greets`, "Halo, <user>" between
// them), the block starting at a fifth of the window's height.
Item {
    id: notice

    property alias text: label.text
    property alias textName: label.objectName
    property bool greets: false

    Column {
        id: block
        objectName: notice.objectName + "Block"
        y: LayoutScale.isMobile ? LayoutScale.windowHeight / 5 : (notice.height - height) / 2
        width: notice.width - Scaled.w(24)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Scaled.h(8)

        TintedImage {
            objectName: notice.objectName + "Picture"
            visible: LayoutScale.isMobile
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.r(160)
            height: width
            picture: ImagesPath.url("assets/svg/empty_chat.svg")
        }
        CustomText {
            objectName: notice.objectName + "Greeting"
            visible: LayoutScale.isMobile && notice.greets
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            text: qsTrId("inbox_hello") + ", " + InboxRules.userName
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        CustomText {
            id: label
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: AppTheme.colors.hintColor
            fontSize: Scaled.sp(14)
        }
    }
}
