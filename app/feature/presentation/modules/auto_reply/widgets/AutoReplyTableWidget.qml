pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AutoReply

// The template table: the header (the selection's count and bulk delete while rows are
// ticked), 4 placeholder rows while page 1 loads, the rows, or the empty view. The end of the
// list asks for the next page while more may come; pulling down past the top reloads page 1.
Item {
    id: table
    objectName: "autoReplyTable"

    required property AutoReplyCubit templates
    property bool deleting: false
    readonly property var selectedIds: templates.state.selectedIds
    readonly property bool selecting: templates.state.selectedCount > 0
    readonly property real screenWidth: LayoutScale.windowWidth
    readonly property bool loading: templates.state.loading
    readonly property bool empty: !loading && templates.state.count === 0

    signal editRequested(var id)
    signal deleteRequested(var id)
    signal deleteSelectedRequested(var ids)
    signal refreshRequested()

    Rectangle {
        id: box
        anchors.fill: parent
        visible: !table.empty
        radius: Scaled.r(10)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.primaryColorLight
        clip: true

        Row {
            id: headings
            objectName: "autoReplyHeadings"
            x: Scaled.w(8)
            width: parent.width - Scaled.w(16)
            height: Scaled.h(48)
            spacing: Scaled.w(12)
            CheckBox {
                objectName: "autoReplySelectAll"
                anchors.verticalCenter: parent.verticalCenter
                checked: table.templates.state.allSelected
                onToggled: table.templates.setAllSelected(checked)
            }
            Row {
                width: table.screenWidth * 0.14
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(8)
                CustomText {
                    objectName: "autoReplyStoreHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    font.weight: Font.Bold
                    text: table.selecting ? table.templates.state.selectedCount + " " + qsTrId("auto_reply_selected")
                                          : qsTrId("auto_reply_store")
                }
                CustomButton {
                    objectName: "autoReplyDeleteSelected"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: table.selecting
                    width: Scaled.w(84)
                    height: Scaled.h(28)
                    buttonType: CustomButton.Outline
                    borderColor: AppTheme.colors.error
                    textColor: AppTheme.colors.error
                    fontSize: Scaled.sp(12)
                    prefixIcon: ImagesPath.url("assets/images/delete1.png")
                    prefixIconColor: AppTheme.colors.error
                    title: qsTrId("auto_reply_delete")
                    onTap: table.deleteSelectedRequested(table.selectedIds)
                }
            }
            Repeater {
                model: [[qsTrId("auto_reply_message"), 0.18], [qsTrId("auto_reply_created_by"), 0.11],
                        [qsTrId("auto_reply_active"), 0.06]]
                CustomText {
                    required property var modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: table.screenWidth * modelData[1]
                    font.weight: Font.Bold
                    text: table.selecting ? "" : modelData[0]
                }
            }
        }
        Rectangle {
            anchors.top: headings.bottom
            width: parent.width
            height: 1
            color: AppTheme.colors.primaryColorLight
        }

        Column {
            anchors.top: headings.bottom
            anchors.topMargin: 1
            width: parent.width
            visible: table.loading
            Repeater {
                model: 4
                Row {
                    objectName: "autoReplyShimmerRow"
                    x: Scaled.w(8)
                    height: Scaled.h(56)
                    spacing: Scaled.w(12)
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: Scaled.r(20); height: Scaled.r(20); radius: Scaled.r(4) }
                    Row {
                        width: table.screenWidth * 0.14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Scaled.w(8)
                        CustomShimmer { width: Scaled.r(20); height: Scaled.r(20); radius: Scaled.r(4) }
                        CustomShimmer { width: parent.width * 0.6; height: Scaled.h(16); radius: Scaled.r(4) }
                    }
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: table.screenWidth * 0.16; height: Scaled.h(16); radius: Scaled.r(4) }
                    Item { width: table.screenWidth * 0.02; height: 1 }
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: table.screenWidth * 0.09; height: Scaled.h(16); radius: Scaled.r(4) }
                    Item { width: table.screenWidth * 0.02; height: 1 }
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: Scaled.w(32); height: Scaled.h(18); radius: Scaled.r(9) }
                    Item { width: table.screenWidth * 0.06 - Scaled.w(32); height: 1 }
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: Scaled.r(18); height: Scaled.r(18); radius: Scaled.r(4) }
                    CustomShimmer { anchors.verticalCenter: parent.verticalCenter; width: Scaled.r(18); height: Scaled.r(18); radius: Scaled.r(4) }
                }
            }
        }

        ListView {
            id: rows
            objectName: "autoReplyRows"
            anchors.top: headings.bottom
            anchors.topMargin: 1
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !table.loading
            clip: true
            model: table.templates.rows
            ScrollBar.vertical: CustomScrollbar {}
            boundsBehavior: Flickable.DragOverBounds
            delegate: Rectangle {
                id: row
                required property int index
                required property var autoReplyId
                required property var channelId
                required property var storeName
                required property string content
                required property var createdBy
                required property bool isActive
                required property bool isSelected
                objectName: "autoReplyRow" + index
                width: rows.width
                height: Scaled.h(56)
                color: row.isSelected ? AppTheme.colors.onPrimary : "transparent"
                // The switch and the buttons take their own taps; selecting the row skips them.
                MouseArea {
                    id: rowTap
                    anchors.fill: parent
                    onClicked: mouse => {
                        if (!controls.contains(rowTap.mapToItem(controls, mouse.x, mouse.y)))
                            table.templates.setSelected(row.autoReplyId, !row.isSelected)
                    }
                }
                Row {
                    x: Scaled.w(8)
                    height: parent.height
                    spacing: Scaled.w(12)
                    CheckBox {
                        objectName: "autoReplyRowTick"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: row.isSelected
                        onToggled: table.templates.setSelected(row.autoReplyId, checked)
                    }
                    Row {
                        width: table.screenWidth * 0.14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Scaled.w(8)
                        CustomImage {
                            width: Scaled.r(20)
                            height: Scaled.r(20)
                            source: ImageKind.channelIcon(row.channelId)
                        }
                        CustomText {
                            objectName: "autoReplyRowStore"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - Scaled.r(28)
                            maxLines: 1
                            text: row.storeName ?? ""
                        }
                    }
                    CustomText {
                        objectName: "autoReplyRowMessage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: table.screenWidth * 0.18
                        maxLines: 2
                        wrapMode: Text.Wrap
                        text: row.content
                    }
                    CustomText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: table.screenWidth * 0.11
                        maxLines: 2
                        wrapMode: Text.Wrap
                        text: row.createdBy ?? "-"
                    }
                    Item {
                        id: controls
                        anchors.verticalCenter: parent.verticalCenter
                        width: table.screenWidth * 0.06 + actions.width
                        height: Scaled.h(30)
                        CustomToggle {
                            objectName: "autoReplyRowSwitch"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !row.isSelected
                            width: Scaled.w(32)
                            height: Scaled.h(18)
                            value: row.isActive
                            onChanged: value => table.templates.changeStateAutoReply(value, row.autoReplyId)
                        }
                        Row {
                            id: actions
                            x: table.screenWidth * 0.06
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !row.isSelected
                            EditButton {
                                objectName: "autoReplyRowEdit"
                                onTap: table.editRequested(row.autoReplyId)
                            }
                            RowActionButton {
                                objectName: "autoReplyRowDelete"
                                icon: ImagesPath.url("assets/images/delete1.png")
                                onTap: table.deleteRequested(row.autoReplyId)
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: AppTheme.colors.primaryColorLight
                }
            }
            bottomMargin: Scaled.h(60)
            ListEndSpinner { view: rows; busy: table.templates.state.loadingMore; ring: true }
        }
        PullToRefresh {
            objectName: "autoReplyRowsPull"
            flickable: rows
            busy: table.loading
            onRefreshRequested: table.refreshRequested()
        }
    }

    Flickable {
        id: emptyView
        objectName: "autoReplyEmpty"
        anchors.fill: parent
        visible: table.empty
        contentHeight: emptyColumn.implicitHeight + LayoutScale.windowHeight * 0.15
        boundsBehavior: Flickable.DragOverBounds
        PullToRefresh {
            objectName: "autoReplyEmptyPull"
            flickable: emptyView
            busy: table.loading
            onRefreshRequested: table.refreshRequested()
        }
        Column {
            id: emptyColumn
            y: LayoutScale.windowHeight * 0.15
            width: parent.width
            spacing: Scaled.h(12)
            CustomImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Scaled.r(202)
                height: Scaled.r(150)
                fillMode: Image.PreserveAspectFit
                source: "assets/svg/img_null_reply.svg"
            }
            CustomText {
                objectName: "autoReplyEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("auto_reply_empty")
                fontSize: Scaled.sp(16)
                font.weight: Font.Bold
            }
        }
    }

    LargeLoading {
        anchors.centerIn: parent
        visible: table.deleting
    }
}
