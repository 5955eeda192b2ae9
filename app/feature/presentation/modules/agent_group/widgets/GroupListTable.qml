pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The group table over the group list's rows: a header whose titles give way to the number
// selected and a "Delete" for them, one GroupTableRow per group, four shimmering rows while
// loading, the empty view when there is none.
Rectangle {
    id: table
    objectName: "groupTable"

    property var rows: null
    property bool loading: false
    property bool loadingMore: false
    property bool canManage: true
    property int selectedCount: 0
    property bool allSelected: false
    property bool deleting: false
    readonly property var columns: [0.05, 0.18, 0.27, 0.12, 0.2, 0.18]

    signal toggleAll()
    signal toggle(var group)
    signal openRequested(var group)
    signal editRequested(var group)
    signal deleteRequested(var group)
    signal deleteSelectedRequested()
    signal refreshRequested()

    radius: Scaled.r(10)
    color: "transparent"
    border.width: empty.visible ? 0 : 1
    border.color: AppTheme.colors.primaryColorLight
    clip: true

    Column {
        id: empty
        y: Scaled.h(32)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !table.loading && list.count === 0
        spacing: Scaled.h(10)
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.r(200); height: width
            fillMode: Image.PreserveAspectFit
            source: "assets/svg/empty_group.svg"
        }
        CustomText {
            objectName: "groupsEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("agents_empty")
            fontSize: Scaled.sp(16)
            color: AppTheme.colors.hintColor
        }
    }

    Item {
        id: header
        visible: !empty.visible
        width: parent.width
        height: Scaled.h(56)
        Row {
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(8)
            anchors.rightMargin: Scaled.w(8)
            Item {
                width: (header.width - Scaled.w(16)) * table.columns[0]
                height: parent.height
                CheckBox {
                    objectName: "groupTableTickAll"
                    anchors.centerIn: parent
                    checked: table.allSelected
                    onToggled: table.toggleAll()
                }
            }
            Item {
                width: (header.width - Scaled.w(16)) * table.columns[1]
                height: parent.height
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: table.selectedCount === 0
                    text: qsTrId("groups_column_name")
                    font.weight: Font.DemiBold
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Scaled.w(12)
                    visible: table.selectedCount > 0
                    CustomText {
                        objectName: "groupTableSelected"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("agents_selected").arg(table.selectedCount)
                        font.weight: Font.DemiBold
                    }
                    CustomButton {
                        objectName: "groupTableDeleteSelected"
                        width: Scaled.w(90)
                        height: Scaled.h(30)
                        visible: table.canManage
                        buttonType: CustomButton.Outline
                        borderColor: AppTheme.colors.error
                        textColor: AppTheme.colors.error
                        title: qsTrId("kit_delete")
                        isEnabled: !table.deleting
                        onTap: table.deleteSelectedRequested()
                    }
                }
            }
            Repeater {
                model: [qsTrId("groups_column_information"), qsTrId("groups_column_agent"),
                        qsTrId("groups_column_store")]
                CustomText {
                    required property string modelData
                    required property int index
                    height: header.height
                    verticalAlignment: Text.AlignVCenter
                    width: (header.width - Scaled.w(16)) * table.columns[index + 2]
                    text: table.selectedCount === 0 ? modelData : ""
                    font.weight: Font.DemiBold
                }
            }
        }
        CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
    }

    Column {
        anchors.top: header.bottom
        width: parent.width
        visible: table.loading
        Repeater {
            model: table.loading ? 4 : 0
            Item {
                width: table.width
                height: Scaled.h(52)
                Row {
                    anchors.fill: parent
                    anchors.margins: Scaled.w(12)
                    spacing: Scaled.w(16)
                    Repeater {
                        model: [0.03, 0.15, 0.24, 0.1, 0.17]
                        CustomShimmer {
                            required property real modelData
                            y: Scaled.h(7)
                            width: table.width * modelData
                            height: Scaled.h(14)
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "groupTableList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !table.loading
        clip: true
        model: table.rows
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: CustomScrollbar {}
        onDragEnded: if (contentY < -Scaled.h(60)) table.refreshRequested()

        delegate: GroupTableRow {
            id: groupRow
            width: list.width
            columns: table.columns
            canManage: table.canManage
            onToggle: table.toggle(groupRow.group)
            onOpenRequested: table.openRequested(groupRow.group)
            onEditRequested: table.editRequested(groupRow.group)
            onDeleteRequested: table.deleteRequested(groupRow.group)
        }
        // Room for the spinner at the end: Qt 6.4 cannot make a footer in a file under
        // "ComponentBehavior: Bound".
        bottomMargin: Scaled.h(60)
        Item {
            parent: list
            anchors.bottom: parent.bottom
            width: parent.width
            height: list.bottomMargin
            BusyIndicator {
                anchors.centerIn: parent
                width: Scaled.r(20); height: width
                running: table.loadingMore
                visible: table.loadingMore
            }
        }
    }
}
