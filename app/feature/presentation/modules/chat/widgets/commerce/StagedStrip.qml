pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One strip of staged items above the composer: a row 98 units high that scrolls sideways,
// one card per item with its close cross. Its height comes and goes over 500 ms.
Item {
    id: strip

    property var cards: []
    property real cardWidth: Scaled.w(200)
    property real picture: Scaled.r(46)
    // 0 products, 1 orders.
    property int kind: 0

    signal removed(int index)

    implicitHeight: cards.length > 0 ? Scaled.h(98) : 0
    height: implicitHeight
    clip: true
    Behavior on height { NumberAnimation { duration: 500 } }

    ListView {
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: Scaled.w(8)
        model: strip.cards
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            objectName: "stagedCard" + index
            width: strip.cardWidth
            height: Scaled.h(90)
            y: Scaled.h(4)
            radius: Scaled.r(8)
            color: AppTheme.colors.cardColor
            border.color: AppTheme.colors.dividerColor

            Rectangle {
                id: frame
                x: Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                width: strip.picture
                height: width
                radius: Scaled.r(6)
                color: "transparent"
                border.color: AppTheme.colors.dividerColor
                clip: true
                CustomImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    source: card.modelData.image !== "" ? card.modelData.image : null
                }
            }
            // The product's or the order's texts, between the picture and the cross.
            Item {
                anchors.left: frame.right
                anchors.leftMargin: Scaled.w(8)
                anchors.right: close.left
                anchors.rightMargin: Scaled.w(4)
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                ProductTexts {
                    visible: strip.kind === 0
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    card: card.modelData
                }
                StagedOrderTexts {
                    visible: strip.kind === 1
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    card: card.modelData
                }
            }
            TintedImage {
                id: close
                objectName: "stagedCardRemove"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Scaled.r(4)
                width: Scaled.r(24)
                height: width
                picture: ImagesPath.url("assets/svg/ic_close.svg")
                tint: AppTheme.colors.iconColor
                TapHandler { onTapped: strip.removed(card.index) }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
}
