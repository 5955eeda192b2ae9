import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The heading of a channel view opened from another: its title, Return, then the view's own
// buttons; set 20 px inside the top of its parent.
PanelHeader {
    id: header

    property alias returnName: back.objectName
    signal returnTapped()

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: Scaled.r(20)

    CustomButton {
        id: back
        width: Scaled.w(110)
        height: Scaled.h(36)
        buttonType: CustomButton.Outline
        title: qsTrId("kit_return")
        onTap: header.returnTapped()
    }
}
