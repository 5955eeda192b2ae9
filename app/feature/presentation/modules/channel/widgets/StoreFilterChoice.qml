import QtQuick
import Pelnari.Core
import Pelnari.Channel

// One status of the phone store filter: a radio mark with its label; both choose it.
Item {
    id: choice

    property string label: ""
    property bool checked: false
    signal chosen()

    width: radio.implicitWidth
    height: Math.max(radio.implicitHeight, Scaled.h(28))

    AuthorizeRadio {
        id: radio
        anchors.verticalCenter: parent.verticalCenter
        label: choice.label
        checked: choice.checked
    }
    MouseArea { anchors.fill: parent; onClicked: choice.chosen() }
}
