import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// One assistant as a phone page: a placeholder while it loads, the sections with Edit, or
// the failure's text (back and open it again to retry).
Rectangle {
    id: page
    objectName: "viewChatAssistantMobileScreen"

    required property ChatAssistantDetailCubit detail
    required property var shown
    property bool canEdit: false

    signal back()
    signal editRequested()
    signal previewRequested()

    color: AppTheme.colors.scaffoldBackgroundColor

    ChatAssistantMobileBar {
        id: bar
        previewName: "chatAssistantMobilePreview"
        previewShown: page.detail.state.succeeded
        onBack: page.back()
        onPreviewTapped: page.previewRequested()
    }

    PreviewChatAssistantLoading {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        mobile: true
        visible: page.detail.state.loading
    }
    CustomText {
        objectName: "chatAssistantDetailMessage"
        anchors.centerIn: parent
        visible: page.detail.state.failed
        text: page.detail.state.message
    }
    Flickable {
        id: scroller
        objectName: "chatAssistantMobileDetailScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        x: Scaled.w(16)
        width: parent.width - 2 * x
        visible: page.detail.state.succeeded
        clip: true
        contentHeight: body.implicitHeight + Scaled.h(24)
        ScrollBar.vertical: CustomScrollbar {}
        Column {
            id: body
            width: scroller.width
            spacing: Scaled.h(50)
            ViewChatAssistantSections {
                width: body.width
                shown: page.shown
                mobile: true
            }
            CustomButton {
                objectName: "chatAssistantMobileEdit"
                visible: page.canEdit
                width: body.width
                height: Scaled.h(34)
                title: qsTrId("assistant_edit")
                onTap: page.editRequested()
            }
        }
    }
}
