import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The body of a phone list under its title bar: the cards 16 px in from the sides, a pull down
// past the top asking for page 1 again, a layer that takes every touch while `busy`, and the
// full-width add button at the foot. The page's loading and empty views go in as children.
Item {
    id: body

    required property string name
    property alias model: cards.model
    property alias delegate: cards.delegate
    property bool listVisible: true
    property bool busy: false
    property bool holdTouches: true
    property alias addName: add.objectName
    property alias addTitle: add.title
    property alias addIcon: add.prefixIcon
    property alias addHeight: add.height
    property alias addVisible: add.visible
    property real listBottomMargin: Scaled.h(12)
    readonly property alias view: cards
    readonly property alias addButton: add
    readonly property real inset: Scaled.w(16)

    signal refreshRequested()
    signal addTapped()

    ListView {
        id: cards
        objectName: body.name
        anchors.top: parent.top
        anchors.bottom: add.top
        anchors.topMargin: Scaled.h(12)
        anchors.bottomMargin: body.listBottomMargin
        x: body.inset
        width: parent.width - 2 * body.inset
        visible: body.listVisible
        clip: true
        spacing: Scaled.h(12)
        boundsBehavior: Flickable.DragOverBounds
    }
    // A pull down past the top loads page 1 again.
    PullToRefresh {
        objectName: body.name + "Pull"
        flickable: cards
        busy: body.busy
        onRefreshRequested: body.refreshRequested()
    }

    MouseArea {
        objectName: body.name + "Busy"
        anchors.fill: cards
        visible: body.busy
        preventStealing: body.holdTouches
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }

    CustomButton {
        id: add
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(12)
        x: body.inset
        width: parent.width - 2 * body.inset
        height: Scaled.h(40)
        onTap: body.addTapped()
    }
}
