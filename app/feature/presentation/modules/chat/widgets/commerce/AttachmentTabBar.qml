pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The tab labels of a marketplace's tab set, from the start of a bar that scrolls sideways;
// the selected one underlined. A tap selects its tab at once.
Item {
    id: strip
    objectName: "attachmentTabBar"

    property AttachmentTabs tabs: null

    Flickable {
        id: bar
        anchors.fill: parent
        contentWidth: labelsRow.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: labelsRow
            height: parent.height
            Repeater {
                model: strip.tabs ? strip.tabs.labelIds : []
                Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool selected: strip.tabs !== null && strip.tabs.current === index
                    objectName: "attachmentTab" + index
                    width: label.implicitWidth + 2 * Scaled.w(16)
                    height: labelsRow.height
                    CustomText {
                        id: label
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        fontSize: Scaled.sp(14)
                        font.weight: tab.selected ? Font.DemiBold : Font.Normal
                        color: tab.selected ? AppTheme.colors.primaryColor
                                            : AppTheme.colors.hintColor
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        visible: tab.selected
                        color: AppTheme.colors.primaryColor
                    }
                    TapHandler { onTapped: strip.tabs.select(tab.index) }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
    }
}
