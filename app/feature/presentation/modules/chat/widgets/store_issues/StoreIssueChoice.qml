import QtQuick
import Pelnari.Core

// One kind of store problem to choose: the store sign and its text. A bordered box on the
// phone sheet (`boxed`), else an entry of the header's menu that lights up under the pointer.
// A MouseArea takes the tap: taps under a pop-up must not reach the inbox below.
Rectangle {
    id: choice

    property string text: ""
    property bool boxed: false
    property alias textName: face.textName

    signal picked()

    width: parent ? parent.width : 0
    implicitWidth: face.implicitWidth
    height: boxed ? Scaled.h(44) : Scaled.h(38)
    radius: boxed ? Scaled.r(8) : Scaled.r(6)
    color: boxed ? (area.pressed ? AppTheme.colors.hoverColor : AppTheme.colors.cardColor)
                 : (area.containsMouse ? AppTheme.colors.dividerColor : "transparent")
    border.width: boxed ? 1 : 0
    border.color: AppTheme.colors.dividerColor

    StoreSignLabel {
        id: face
        anchors.fill: parent
        text: choice.text
        sideMargin: choice.boxed ? Scaled.w(12) : Scaled.w(10)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: !choice.boxed
        cursorShape: choice.boxed ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: choice.picked()
    }
}
