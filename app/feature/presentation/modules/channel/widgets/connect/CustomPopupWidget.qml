import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide card of the connect dialogs: the title with a close cross, a line, then the guide
// pane (45 parts) beside the action pane (55 parts). The cross closes `popup` without a
// result, also in dialogs that ignore taps beside them and Escape.
Rectangle {
    id: card
    objectName: "customPopupWidget"

    // Each fills its place.
    property alias title: titleHolder.data
    property alias leftPane: leftHolder.data
    default property alias rightContent: rightHolder.data
    // The action pane, for content placed from outside.
    readonly property Item contentSlot: rightHolder
    property var popup: null
    // What the guide asks for: read from its implicit height, since it fills its holder and
    // the holder's own size would measure itself.
    readonly property real leftContentHeight: {
        let most = 0
        for (let i = 0; i < leftHolder.children.length; ++i)
            most = Math.max(most, leftHolder.children[i].implicitHeight)
        return most
    }

    radius: Scaled.r(8)
    color: AppTheme.components.dialogBackground

    Item {
        id: header
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(20)
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(20)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(20)
        height: Math.max(close.height, titleHolder.height)

        Item {
            id: titleHolder
            anchors.left: parent.left
            anchors.right: close.left
            anchors.verticalCenter: parent.verticalCenter
            height: childrenRect.height
        }
        CloseCrossButton {
            id: close
            objectName: "connectDialogClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            drawn: true
            onTap: if (card.popup) card.popup.close()
        }
    }
    Rectangle {
        id: line
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(10)
        width: parent.width
        height: 1
        color: AppTheme.colors.primaryColorLight
    }

    Flickable {
        id: left
        objectName: "connectLeftPane"
        anchors.top: line.bottom
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(18)
        width: (parent.width - Scaled.w(18) - 1) * 45 / 100
        height: parent.height - y - Scaled.h(20)
        clip: true
        contentWidth: width
        contentHeight: leftHolder.height
        boundsBehavior: Flickable.StopAtBounds
        Item {
            id: leftHolder
            width: left.width
            // The guide lays itself out at a fixed share of the window on wide dialogs; a
            // taller guide scrolls.
            height: Math.max(card.leftContentHeight, left.height, LayoutScale.windowHeight * 0.58)
        }
    }
    Rectangle {
        id: divider
        x: left.x + left.width
        y: line.y + line.height
        width: 1
        height: parent.height - y
        color: AppTheme.colors.primaryColorLight
    }
    Item {
        id: rightHolder
        objectName: "connectRightPane"
        x: divider.x + divider.width
        y: line.y + line.height
        width: parent.width - x
        height: parent.height - y
    }
}
