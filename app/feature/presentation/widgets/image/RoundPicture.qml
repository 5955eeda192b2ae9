import QtQuick

// A loaded picture drawn in a circle, cropped to fill it. The canvas reads the picture by its
// address from its own image cache, so it repaints once that has it.
Canvas {
    id: round

    property Image picture: null
    readonly property bool pictureReady: picture !== null && picture.status === Image.Ready

    // A picture decoded again (its shown size changed) is ready again under the same
    // address, which the canvas has already loaded: then only the paint is due.
    // A picture that takes another address while ready (a reused list row, its new picture
    // in the cache) stays ready: the new address counts as well.
    readonly property url pictureSource: picture !== null ? picture.source : ""
    onPictureReadyChanged: refresh()
    onPictureSourceChanged: { requestPaint(); refresh() }
    function refresh() {
        // Nothing of the previous picture stays on while the new one loads.
        if (!pictureReady) {
            requestPaint()
            return
        }
        if (isImageLoaded(picture.source))
            requestPaint()
        else
            loadImage(picture.source)
    }
    onImageLoaded: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (!pictureReady || !isImageLoaded(picture.source))
            return
        // Cover: the picture's proportions (kept by its decoded size) fill the circle.
        const ratio = picture.implicitWidth / Math.max(1, picture.implicitHeight)
        const w = ratio >= 1 ? height * ratio : width
        const h = ratio >= 1 ? height : width / ratio
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
        ctx.clip()
        ctx.drawImage(picture.source, (width - w) / 2, (height - h) / 2, w, h)
    }
}
