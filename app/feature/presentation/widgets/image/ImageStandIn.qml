import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What a picture shows while it has nothing to show: a quiet box with the product mark,
// dark in the dark theme so an empty picture does not glare.
Rectangle {
    id: standIn
    color: AppTheme.palette.standIn

    TintedImage {
        anchors.fill: parent
        anchors.margins: standIn.height / 4
        picture: ImagesPath.url("assets/svg/ic_pelnari.svg")
        tint: AppTheme.palette.mutedGrey
    }
}
