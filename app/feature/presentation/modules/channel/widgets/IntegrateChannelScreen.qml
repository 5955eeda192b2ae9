import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The channel choice: a title (the onboarding header in the wizard), the two channel types
// in a column on the left and the chosen type's channels beside them.
Item {
    id: choice

    property bool onboarding: false

    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(20)
        spacing: Scaled.h(8)

        CustomText {
            objectName: "channelChoiceTitle"
            text: choice.onboarding ? qsTrId("channel_integrate_title") : qsTrId("menu_channel")
            fontSize: Scaled.sp(20)
            font.weight: Font.Bold
        }
        CustomText {
            objectName: "channelChoiceIntro"
            visible: choice.onboarding
            width: parent.width
            text: qsTrId("channel_integrate_intro")
            wrapMode: Text.WordWrap
            color: ColorConstants.colorPrimaryGreyText
        }
        CustomDivider { visible: choice.onboarding; width: parent.width }
    }

    Column {
        id: tabs
        anchors.left: parent.left
        anchors.leftMargin: Scaled.r(20)
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(16)
        width: LayoutScale.windowWidth * 0.16
        spacing: Scaled.h(8)

        // The holder's tab index is the type's place here.
        Repeater {
            model: ["Marketplace", "Social Commerce"]
            ChannelTypeItem {
                required property int index
                required property string modelData
                objectName: "channelTab" + modelData.replace(" ", "")
                width: parent.width
                label: modelData
                selected: ChannelCubit.state.tabIndex === index
                onTap: ChannelCubit.selectTab(index)
            }
        }
    }

    // Beside the tabs.
    ChannelGroupList {
        anchors.fill: parent
        anchors.margins: Scaled.r(20)
        anchors.leftMargin: tabs.x + tabs.width + Scaled.w(20)
        anchors.topMargin: tabs.y
    }
}
