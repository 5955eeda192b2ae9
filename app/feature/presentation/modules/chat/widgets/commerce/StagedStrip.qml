pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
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
        delegate: StagedCard {
            id: card
            required property var modelData
            required property int index
            objectName: "stagedCard" + index
            width: strip.cardWidth
            height: Scaled.h(90)
            y: Scaled.h(4)
            pictureSize: strip.picture
            picture: card.modelData.image !== "" ? card.modelData.image : null
            removeName: "stagedCardRemove"
            onRemoveRequested: strip.removed(card.index)

            // The product's or the order's texts.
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
    }
}
