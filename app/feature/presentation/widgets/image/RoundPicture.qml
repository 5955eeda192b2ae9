import QtQuick
import Pelnari.Widgets

// A loaded picture drawn in a circle, cropped to fill it.
Canvas {
    id: round

    property Image picture: null
    readonly property bool pictureReady: picture !== null && picture.status === Image.Ready

    onPictureReadyChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (!pictureReady)
            return
        const w = picture.sourceSize.width, h = picture.sourceSize.height
        const side = Math.min(w, h)
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
        ctx.clip()
        ctx.drawImage(picture, (w - side) / 2, (h - side) / 2, side, side, 0, 0, width, height)
    }
}
