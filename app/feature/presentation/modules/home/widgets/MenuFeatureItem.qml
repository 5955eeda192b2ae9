import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home

// One module of the feature list: icon, label and, for the AI chat assistant, the BETA tag;
// the chosen one on the on-primary colour.
Rectangle {
    id: item

    property int entry: 0
    property bool chosen: false

    signal tapped()

    implicitHeight: Scaled.h(50)
    color: chosen ? AppTheme.colors.onPrimary : "transparent"

    TintedImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(24)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(24)
        height: width
        picture: ImagesPath.url(MenuEntries.tabletIcon(item.entry))
        tint: AppTheme.colors.iconColor
    }
    Row {
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(20)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(6)
        CustomText {
            objectName: "menuFeatureItemLabel"
            width: Math.min(implicitWidth, parent.width - (beta.visible ? beta.width + parent.spacing : 0))
            text: MenuEntries.tabletLabel(item.entry)
            font.weight: Font.DemiBold
        }
        BetaTag {
            id: beta
            visible: MenuEntries.beta(item.entry, false)
        }
    }
    TapHandler { onTapped: item.tapped() }
}
