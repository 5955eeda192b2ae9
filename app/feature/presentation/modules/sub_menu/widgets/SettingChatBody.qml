import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The Enter-to-send switch with its label and description, a thin line below. The desktop
// text column takes half the width; the phone one all but the switch.
Item {
    id: body

    property bool mobile: false

    implicitHeight: texts.implicitHeight + Scaled.h(32)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: body.mobile ? parent.width - toggle.width - Scaled.w(16) : parent.width / 2
        spacing: Scaled.h(6)
        CustomText {
            objectName: "settingChatLabel"
            width: parent.width
            text: qsTrId("setting_chat_label")
            fontSize: body.mobile ? Scaled.sp(14) : Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        CustomText {
            width: parent.width
            text: qsTrId("setting_chat_description")
            fontSize: body.mobile ? Scaled.sp(12) : Scaled.sp(14)
            color: AppTheme.palette.mutedGrey
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
    }
    CustomToggle {
        id: toggle
        objectName: "settingChatSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: UpdateSettingsCubit.state.enterToSend
        onChanged: (value) => UpdateSettingsCubit.changeEnterToSend(value, !body.mobile)
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 0
        bottomMargin: 0
    }
}
