pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The agent table over a holder's agent rows: a header whose titles give way to the number
// selected and a "Delete" for them, one AgentTableRow per agent, four shimmering rows while
// loading, the empty view when there is none, and a spinner under the rows while a further
// page loads. With `guarded`, the own account and Super Admins are locked.
Rectangle {
    id: table
    objectName: "agentTable"

    property var rows: null
    property bool loading: false
    property bool loadingMore: false
    property bool guarded: true
    property bool editable: true
    property bool resendable: true
    property bool deletable: true
    property int selectedCount: 0
    property bool allSelected: false
    property bool bulkDeleting: false
    readonly property var columns: [0.05, 0.41, 0.17, 0.17, 0.2]
    readonly property alias list: list

    signal toggleAll()
    signal toggle(var agent)
    signal editRequested(var agent)
    signal deleteRequested(var agent)
    signal resendRequested(var agent)
    signal deleteSelectedRequested()
    signal refreshRequested()

    radius: Scaled.r(10)
    color: "transparent"
    border.width: empty.visible ? 0 : 1
    border.color: AppTheme.colors.primaryColorLight
    clip: true

    AgentsEmpty {
        id: empty
        y: Scaled.h(32)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !table.loading && list.count === 0
    }

    Item {
        id: header
        objectName: "agentTableHeader"
        visible: !empty.visible
        width: parent.width
        height: Scaled.h(52)

        Row {
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(8)
            anchors.rightMargin: Scaled.w(8)

            Item {
                width: (header.width - Scaled.w(16)) * table.columns[0]
                height: parent.height
                CheckBox {
                    objectName: "agentTableTickAll"
                    anchors.centerIn: parent
                    checked: table.allSelected
                    onToggled: table.toggleAll()
                }
            }
            Item {
                width: (header.width - Scaled.w(16)) * table.columns[1]
                height: parent.height
                CustomText {
                    objectName: "agentTableAgentTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: table.selectedCount === 0
                    text: qsTrId("agents_column_agent")
                    font.weight: Font.DemiBold
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Scaled.w(12)
                    visible: table.selectedCount > 0
                    CustomText {
                        objectName: "agentTableSelected"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("agents_selected").arg(table.selectedCount)
                        font.weight: Font.DemiBold
                    }
                    CustomButton {
                        objectName: "agentTableDeleteSelected"
                        width: Scaled.w(90)
                        height: Scaled.h(30)
                        buttonType: CustomButton.Outline
                        borderColor: AppTheme.colors.error
                        textColor: AppTheme.colors.error
                        prefixIcon: ImagesPath.url("assets/images/delete1.png")
                        prefixIconColor: "transparent"
                        title: qsTrId("kit_delete")
                        isEnabled: !table.bulkDeleting
                        onTap: table.deleteSelectedRequested()
                    }
                }
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                width: (header.width - Scaled.w(16)) * table.columns[2]
                text: table.selectedCount === 0 ? qsTrId("agents_column_role") : ""
                font.weight: Font.DemiBold
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                width: (header.width - Scaled.w(16)) * table.columns[3]
                text: table.selectedCount === 0 ? qsTrId("agents_column_group") : ""
                font.weight: Font.DemiBold
            }
        }
        CustomDivider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Column {
        objectName: "agentTableLoading"
        anchors.top: header.bottom
        width: parent.width
        visible: table.loading
        Repeater {
            model: table.loading ? 4 : 0
            Item {
                width: table.width
                height: Scaled.h(56)
                Row {
                    anchors.fill: parent
                    anchors.margins: Scaled.w(12)
                    spacing: Scaled.w(16)
                    CustomShimmer { width: Scaled.r(24); height: width; anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: Scaled.r(32); height: width; radius: width / 2; anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: table.width * 0.3; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: table.width * 0.12; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: table.width * 0.12; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: Scaled.r(18); height: width; anchors.verticalCenter: parent.verticalCenter }
                    CustomShimmer { width: Scaled.r(18); height: width; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "agentTableList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !table.loading
        clip: true
        model: table.rows
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: CustomScrollbar {}
        // A pull down past the top loads page 1 again.
        onDragEnded: if (contentY < -Scaled.h(60)) table.refreshRequested()

        delegate: AgentTableRow {
            id: agentRow
            width: list.width
            columns: table.columns
            guarded: table.guarded
            editable: table.editable
            resendable: table.resendable
            deletable: table.deletable
            onToggle: table.toggle(agentRow.agent)
            onEditRequested: table.editRequested(agentRow.agent)
            onDeleteRequested: table.deleteRequested(agentRow.agent)
            onResendRequested: table.resendRequested(agentRow.agent)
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
                objectName: "agentTableLoadingMore"
                anchors.centerIn: parent
                width: Scaled.r(20); height: width
                running: table.loadingMore
                visible: table.loadingMore
            }
        }
    }
}
