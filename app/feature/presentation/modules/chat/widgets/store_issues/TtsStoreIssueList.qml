pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The stores to bind: the TikTok Shop store (marked when not integrated), its Tokopedia shop
// and the sync status. Page 1 on its way shows a spinner; the end of the list asks for more,
// and pulling it down past its top reads it again. Phones get smaller text, narrower names
// and the full names and the mark's tip on a tap.
Item {
    id: list

    property TtsStoresIssueCubit stores: null
    readonly property var rows: stores ? stores.state.rows : []
    readonly property bool refreshing: stores !== null && stores.state.refreshing
    readonly property bool narrow: LayoutScale.isMobile
    readonly property real textSize: Scaled.sp(narrow ? 10 : 12)

    // On a phone a tap on a cut name shows it whole; drags still reach the list.
    component NameTip: MouseArea {
        property string name: ""
        anchors.fill: parent
        onClicked: ToolTip.show(name, 3000)
    }

    BusyIndicator {
        objectName: "ttsBindingLoading"
        anchors.centerIn: parent
        running: list.refreshing
        visible: running
    }
    CustomText {
        objectName: "ttsBindingEmpty"
        anchors.centerIn: parent
        visible: !list.refreshing && list.rows.length === 0
        text: qsTrId("tts_binding_empty")
    }

    Row {
        id: heading
        visible: !list.refreshing && list.rows.length > 0
        width: parent.width
        topPadding: Scaled.h(8)
        Repeater {
            model: ["TikTok Shop", "Tokopedia", "Status"]
            CustomText {
                required property string modelData
                width: heading.width / 3
                font.weight: Font.DemiBold
                fontSize: list.textSize
                text: modelData
            }
        }
    }
    ListView {
        id: table
        objectName: "ttsBindingRows"
        visible: heading.visible
        anchors.top: heading.bottom
        anchors.topMargin: Scaled.h(8)
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: list.rows
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        onAtYEndChanged: if (atYEnd && count > 0 && list.stores) list.stores.getStores()
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "ttsBindingRow" + index
            width: ListView.view.width
            height: Math.max(Scaled.h(40), tikTok.implicitHeight + Scaled.h(12))

            Row {
                id: tikTokCell
                width: parent.width / 3 - Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(4)
                Rectangle {
                    objectName: "ttsBindingNotIntegrated"
                    visible: row.modelData.notIntegrated
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(14)
                    height: width
                    radius: width / 2
                    color: AppTheme.colors.error
                    CustomText {
                        anchors.centerIn: parent
                        text: "i"
                        color: AppTheme.palette.onFill
                        fontSize: Scaled.sp(10)
                        font.weight: Font.Bold
                    }
                    MouseArea {
                        id: markArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (list.narrow) ToolTip.show(qsTrId("tts_binding_not_integrated"), 3000)
                    }
                    ToolTip.visible: markArea.containsMouse
                    ToolTip.text: qsTrId("tts_binding_not_integrated")
                }
                CustomText {
                    id: tikTok
                    objectName: "ttsBindingStore"
                    width: Math.min(Scaled.w(list.narrow ? 100 : 180), tikTokCell.width - Scaled.r(18))
                    wrapMode: Text.WordWrap
                    maxLines: 2
                    elide: Text.ElideRight
                    fontSize: list.textSize
                    text: row.modelData.storeName ?? "-"
                    NameTip { name: row.modelData.storeName ?? ""; enabled: list.narrow }
                }
            }
            CustomText {
                objectName: "ttsBindingTokopedia"
                x: parent.width / 3
                width: Math.min(Scaled.w(list.narrow ? 90 : 180), parent.width / 3 - Scaled.w(8))
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                maxLines: 2
                elide: Text.ElideRight
                fontSize: list.textSize
                text: row.modelData.connectedStoreName ?? "-"
                NameTip { name: row.modelData.connectedStoreName ?? ""; enabled: list.narrow }
            }
            Row {
                x: parent.width * 2 / 3
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(4)
                Image {
                    width: Scaled.r(16)
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: ImagesPath.url("assets/images/ic_warning.png")
                }
                CustomText {
                    fontSize: list.textSize
                    text: qsTrId("tts_binding_not_synced")
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppTheme.colors.dividerColor
            }
        }
    }
    // Pulled down past the top: the list is read again from page 1.
    PullToRefresh {
        objectName: "ttsBindingRowsPull"
        flickable: table
        busy: list.refreshing
        onRefreshRequested: if (list.stores) list.stores.getStores(true)
    }
}
