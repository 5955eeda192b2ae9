import QtQuick
import Pelnari.Core

// The look of the kit's switches: a pill, orange with the knob right when on, the off grey
// with the knob left when off.
Rectangle {
    id: pill

    property bool on: false

    signal tap()

    implicitWidth: 40
    implicitHeight: 20
    radius: 14
    color: on ? AppTheme.colors.primary : ColorConstants.colorToggleFalse
    activeFocusOnTab: true
    Keys.onSpacePressed: tap()

    Rectangle {
        width: 15; height: 15
        radius: width / 2
        color: AppTheme.palette.onFill
        anchors.verticalCenter: parent.verticalCenter
        x: pill.on ? pill.width - width - 2 : 2
        Behavior on x { NumberAnimation { duration: 120 } }
    }
    // A mouse area, not a tap handler: a handler beneath a sheet's close cross still took
    // the tap that closed the sheet.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pill.tap()
    }
}
