pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// A table of records with a tick per row: a header whose titles give way to the number ticked
// and a "Delete" for them, shimmering rows while page 1 loads, the empty view when there is
// none, the rows, and a spinner under them while a further page loads. A pull down past the
// top asks for page 1 again. Its parts are named after `name` ("<name>TickAll", ...).
Rectangle {
    id: table

    required property string name
    // Shares of the width: the tick, the column whose title gives way to the selection, others.
    required property var columns
    // The titles of the columns after the tick.
    required property var titles
    required property Component delegate
    required property Component emptyView
    // One placeholder row, `shimmerHeight` high.
    required property Component shimmer
    required property real shimmerHeight
    property real headerHeight: Scaled.h(52)
    property var rows: null
    property bool loading: false
    property bool loadingMore: false
    property int selectedCount: 0
    property bool allSelected: false
    property bool deleting: false
    property bool canDelete: true
    property url deleteIcon
    readonly property alias list: list

    signal toggleAll()
    signal deleteSelectedRequested()
    signal refreshRequested()

    function columnWidth(column: int): real {
        return (width - Scaled.w(16)) * columns[column]
    }

    radius: Scaled.r(10)
    color: "transparent"
    border.width: empty.visible ? 0 : 1
    border.color: AppTheme.colors.primaryColorLight
    clip: true

    Loader {
        id: empty
        y: Scaled.h(32)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !table.loading && list.count === 0
        sourceComponent: table.emptyView
    }

    Item {
        id: header
        objectName: table.name + "Header"
        visible: !empty.visible
        width: parent.width
        height: table.headerHeight

        Row {
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(8)
            anchors.rightMargin: Scaled.w(8)

            TickCell {
                width: table.columnWidth(0)
                tickName: table.name + "TickAll"
                checked: table.allSelected
                onToggled: table.toggleAll()
            }
            Item {
                width: table.columnWidth(1)
                height: parent.height
                CustomText {
                    objectName: table.name + "Title"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: table.selectedCount === 0
                    text: table.titles[0]
                    font.weight: Font.DemiBold
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Scaled.w(12)
                    visible: table.selectedCount > 0
                    CustomText {
                        objectName: table.name + "Selected"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("agents_selected").arg(table.selectedCount)
                        font.weight: Font.DemiBold
                    }
                    CustomButton {
                        objectName: table.name + "DeleteSelected"
                        visible: table.canDelete
                        width: Scaled.w(90)
                        height: Scaled.h(30)
                        buttonType: CustomButton.Outline
                        borderColor: AppTheme.colors.error
                        textColor: AppTheme.colors.error
                        prefixIcon: table.deleteIcon
                        prefixIconColor: "transparent"
                        title: qsTrId("kit_delete")
                        isEnabled: !table.deleting
                        onTap: table.deleteSelectedRequested()
                    }
                }
            }
            Repeater {
                model: table.titles.slice(1)
                CustomText {
                    required property string modelData
                    required property int index
                    height: header.height
                    verticalAlignment: Text.AlignVCenter
                    width: table.columnWidth(index + 2)
                    text: table.selectedCount === 0 ? modelData : ""
                    font.weight: Font.DemiBold
                }
            }
        }
        CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
    }

    Column {
        objectName: table.name + "Loading"
        anchors.top: header.bottom
        width: parent.width
        visible: table.loading
        Repeater {
            model: table.loading ? 4 : 0
            Loader {
                width: table.width
                height: table.shimmerHeight
                sourceComponent: table.shimmer
            }
        }
    }

    ListView {
        id: list
        objectName: table.name + "List"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !table.loading
        clip: true
        model: table.rows
        delegate: table.delegate
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: CustomScrollbar {}
        bottomMargin: Scaled.h(60)
        ListEndSpinner {
            view: list
            name: table.name + "LoadingMore"
            busy: table.loadingMore
        }
    }
    PullToRefresh {
        objectName: table.name + "Pull"
        flickable: list
        busy: table.loading
        onRefreshRequested: table.refreshRequested()
    }
}
