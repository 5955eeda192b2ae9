import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A channel's card: its logo at the left, the card's own controls and an arrow at the right.
ChannelCard {
    id: card

    required property string logo
    property alias logoName: picture.objectName
    property alias logoFill: picture.fillMode
    property real gap: Scaled.w(16)
    property real arrowSize: Scaled.r(20)
    default property alias controls: controls.data

    ChannelLogo {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(160)
        height: Scaled.h(20)
        source: card.logo !== "" ? ImagesPath.url(card.logo)
                                 : ImagesPath.url(ImagesPath.iconTokopediaTiktok)
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: card.gap

        Row {
            id: controls
            anchors.verticalCenter: parent.verticalCenter
            spacing: card.gap
        }
        KitGlyph {
            anchors.verticalCenter: parent.verticalCenter
            kind: KitGlyph.ChevronRight
            size: card.arrowSize
            color: AppTheme.colors.iconColor
        }
    }
}
