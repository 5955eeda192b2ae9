import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The bar of a phone page over the assistant screens: a close button and a title, and at the
// right end, while `previewShown`, "Preview" (the title stops before it).
Item {
    id: bar

    property string title: qsTrId("menu_ai_chat_assistant")
    property alias closeName: backButton.objectName
    property alias titleName: titleText.objectName
    property alias previewName: preview.objectName
    property bool previewShown: false

    signal back()
    signal previewTapped()

    width: parent ? parent.width : 0
    height: Scaled.h(52)

    CloseCrossButton {
        id: backButton
        objectName: "chatAssistantMobileBack"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        onTap: bar.back()
    }
    CustomText {
        id: titleText
        anchors.left: backButton.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: bar.previewShown ? preview.left : undefined
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(16)
        font.weight: Font.Bold
    }
    CustomText {
        id: preview
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.previewShown
        text: qsTrId("assistant_preview")
        color: AppTheme.colors.primaryColor
        font.weight: Font.Bold
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Scaled.r(8)
            onClicked: bar.previewTapped()
        }
    }
}
