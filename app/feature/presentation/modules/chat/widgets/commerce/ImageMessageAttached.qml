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
    StagedCard {
        id: box
        y: Scaled.h(4)
        width: LayoutScale.windowWidth * (LayoutScale.isMobile ? 0.8 : 0.2)
        height: Scaled.r(46) + 2 * Scaled.h(10)
        pictureMargin: Scaled.w(10)
        pictureRadius: Scaled.r(8)
        pictureBorder: AppTheme.palette.softBorder
        picture: attached.web ? attached.image : null
        pictureFile: attached.web ? "" : attached.image
        pictureName: "imageMessageAttachedThumbnail"
        textsGap: Scaled.w(12)
        removeName: "imageMessageAttachedRemove"
        onRemoveRequested: MessageActivityCubit.reset()

        CustomText {
            objectName: "imageMessageAttachedText"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            text: attached.image
            fontSize: Scaled.sp(12)
            wrapMode: Text.WrapAnywhere
            maxLines: 2
            elide: Text.ElideRight
        }
    }
}
