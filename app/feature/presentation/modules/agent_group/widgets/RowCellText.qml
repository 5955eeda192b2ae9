import QtQuick
import Pelnari.Widgets

// A one-line text cell of a table row, centred in the row's height.
CustomText {
    anchors.verticalCenter: parent.verticalCenter
    maxLines: 1
}
