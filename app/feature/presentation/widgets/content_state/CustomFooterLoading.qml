import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A list footer that always spins.
Item {
    property real verticalPadding: Scaled.h(4)

    implicitHeight: Scaled.r(20) + 2 * verticalPadding

    ProgressRing {
        anchors.centerIn: parent
        width: Scaled.r(20); height: width
        color: ColorConstants.colorPrimaryGreyText
    }
}
