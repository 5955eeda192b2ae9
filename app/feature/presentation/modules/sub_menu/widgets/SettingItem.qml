import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// One entry of the settings menu. Phone: a full-width row with a line below. Desktop: a card,
// highlighted while its entry is the selected one.
Item {
    id: item

    required property int entry
    // -1 on phones, where nothing stays selected.
    property int selected: -1
    property bool mobile: false

    readonly property bool isSelected: entry === selected

    signal tapped(int entry)

    implicitHeight: mobile ? Scaled.h(56) : Scaled.h(48) + Scaled.h(8)

    Rectangle {
        id: card
        width: parent.width
        height: item.mobile ? parent.height : parent.height - Scaled.h(8)
        radius: item.mobile ? 0 : Scaled.r(8)
        color: !item.mobile && item.isSelected ? AppTheme.colors.onPrimary : "transparent"
        border.width: item.mobile ? 0 : (AppTheme.dark ? 0.3 : 1)
        border.color: item.isSelected ? AppTheme.colors.onPrimary : AppTheme.palette.softBorder

        Row {
            anchors.left: parent.left
            anchors.leftMargin: item.mobile ? Scaled.w(16) : Scaled.w(12)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: item.mobile ? Scaled.w(20) : Scaled.w(10)
            SettingBadge { id: badge; entry: item.entry }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badge.width - parent.spacing
                text: SettingsMenu.label(item.entry)
                font.weight: item.mobile ? Font.DemiBold : Font.Normal
                color: !item.mobile && item.isSelected ? AppTheme.colors.primary : AppTheme.textTheme.bodyMedium.color
                elide: Text.ElideRight
            }
        }
        CustomDivider {
            visible: item.mobile
            anchors.bottom: parent.bottom
            width: parent.width
            topMargin: 0
            bottomMargin: 0
        }
    }
    TapHandler { onTapped: item.tapped(item.entry) }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
