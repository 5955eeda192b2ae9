import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A quick reply's picture waiting to leave with the next reply: its thumbnail and address,
// and a cross that drops it.
Item {
    id: attached
    objectName: "imageMessageAttached"

    // A web address or a local file path.
    property string image: ""
    readonly property bool web: /^https?:\/\//i.test(image)

    implicitHeight: box.height + 2 * Scaled.h(4)

    // Wider layouts lift the card with a faint shadow.
    CardShadow {
        visible: !LayoutScale.isMobile
        card: box
        x: box.x - spread
        y: box.y - spread + 1
        spread: 2
        cornerRadius: box.radius
    }
    CardShadow {
        visible: !LayoutScale.isMobile
        card: box
        x: box.x - spread
        y: box.y - spread + 1
        spread: 1
        cornerRadius: box.radius
    }
    Rectangle {
        id: box
        y: Scaled.h(4)
        width: LayoutScale.windowWidth * (LayoutScale.isMobile ? 0.8 : 0.2)
        height: Scaled.r(46) + 2 * Scaled.h(10)
        radius: Scaled.r(8)
        color: AppTheme.colors.cardColor
        border.color: AppTheme.colors.dividerColor

        Rectangle {
            id: frame
            x: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(46)
            height: width
            radius: Scaled.r(8)
            color: "transparent"
            border.color: AppTheme.palette.softBorder
            clip: true
            CustomImage {
                objectName: "imageMessageAttachedThumbnail"
                anchors.fill: parent
                anchors.margins: 1
                source: attached.web ? attached.image : null
                localFile: attached.web ? "" : attached.image
            }
        }
        CustomText {
            objectName: "imageMessageAttachedText"
            anchors.left: frame.right
            anchors.leftMargin: Scaled.w(12)
            anchors.right: close.left
            anchors.rightMargin: Scaled.w(4)
            anchors.verticalCenter: parent.verticalCenter
            text: attached.image
            fontSize: Scaled.sp(12)
            wrapMode: Text.WrapAnywhere
            maxLines: 2
            elide: Text.ElideRight
        }
        TintedImage {
            id: close
            objectName: "imageMessageAttachedRemove"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Scaled.r(4)
            width: Scaled.r(24)
            height: width
            picture: ImagesPath.url("assets/svg/ic_close.svg")
            tint: AppTheme.colors.iconColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: MessageActivityCubit.reset()
            }
        }
    }
}
