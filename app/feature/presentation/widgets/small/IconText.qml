import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An icon before a one-line text, both centred on the row's height: the icon `iconSize`
// square in `tint` (the icon colour unless told), the text in its `fontSize` and `color`.
Row {
    id: row

    property url icon
    property real iconSize: Scaled.r(14)
    property color tint: AppTheme.colors.iconColor
    property alias text: label.text
    property alias textName: label.objectName
    property alias fontSize: label.fontSize
    property alias color: label.color

    TintedImage {
        anchors.verticalCenter: parent.verticalCenter
        width: row.iconSize
        height: width
        picture: row.icon
        tint: row.tint
    }
    CustomText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }
}
