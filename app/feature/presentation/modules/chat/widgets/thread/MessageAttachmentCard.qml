import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The card of a product or an order message: the picture at the left, the details at its right
// (`notFoundText` alone when the record was not found), at the top or, `centred`, in the middle.
Rectangle {
    id: card

    property alias picture: thumbnail.source
    property alias pictureName: thumbnail.objectName
    property bool found: true
    property string notFoundText: ""
    property alias notFoundName: notFound.objectName
    property bool centred: false
    property alias spacing: details.spacing
    property bool pointing: true
    property alias tapName: tap.objectName
    readonly property real contentHeight: Math.max(thumbnail.height, details.implicitHeight)
    default property alias details: details.data

    signal tapped()

    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor

    AttachmentThumbnail {
        id: thumbnail
        x: Scaled.w(10)
        y: Scaled.h(10)
        anchors.verticalCenter: card.centred ? parent.verticalCenter : undefined
    }
    Column {
        id: details
        anchors.left: thumbnail.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(10)
        anchors.verticalCenter: card.centred ? parent.verticalCenter : undefined
        y: Scaled.h(10)

        CustomText {
            id: notFound
            visible: !card.found
            width: parent.width
            text: card.notFoundText
            fontSize: Scaled.sp(12)
        }
    }
    TapHandler {
        id: tap
        onTapped: card.tapped()
    }
    HoverHandler {
        cursorShape: card.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
