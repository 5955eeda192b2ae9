pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The frame of a channel table: the column headings over a line, four placeholder rows while
// the rows load, then the rows themselves.
Rectangle {
    id: frame

    default property alias headings: heading.data
    required property Component shimmer
    property bool loading: false
    property string name: ""
    readonly property alias view: rows

    radius: Scaled.r(10)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.dividerColor
    clip: true

    Row {
        id: heading
        objectName: frame.name + "Heading"
        x: Scaled.w(16)
    }
    Rectangle {
        id: headingLine
        anchors.top: heading.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
    Column {
        objectName: frame.name + "Loading"
        anchors.top: headingLine.bottom
        x: Scaled.w(16)
        visible: frame.loading
        Repeater {
            model: 4
            Loader { sourceComponent: frame.shimmer }
        }
    }
    ListView {
        id: rows
        objectName: frame.name + "Rows"
        anchors.top: headingLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !frame.loading
        clip: true
        ScrollBar.vertical: CustomScrollbar {}
    }
}
