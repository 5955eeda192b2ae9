pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The table's headings. While rows are ticked the first one shows their count and the bulk
// delete, and the others stay empty.
Rectangle {
    id: headings
    objectName: "chatAssistantHeadings"

    required property ChatAssistantTable table
    readonly property bool selecting: headings.table.selectedCount > 0
    // Shares of the width, column by column; the rows use the same.
    readonly property var shares: [0.28, 0.13, 0.13, 0.2, 0.1, 0.1, 0.06]

    signal deleteSelected()

    height: Scaled.h(48)
    color: AppTheme.colors.surfaceContainer
    radius: Scaled.r(6)

    Row {
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(8)
        AssistantTickCell {
            width: headings.width * headings.shares[0]
            height: parent.height
            tickName: "chatAssistantSelectAll"
            canTick: headings.table.canWrite
            checked: headings.table.allSelected
            onToggled: ticked => headings.table.selectAll(ticked)
            title.objectName: "chatAssistantNameHeading"
            title.font.weight: Font.Bold
            title.text: headings.selecting
                        ? headings.table.selectedCount + " " + qsTrId("assistant_selected")
                        : qsTrId("assistant_name")
            CustomButton {
                objectName: "chatAssistantDeleteSelected"
                anchors.verticalCenter: parent.verticalCenter
                visible: headings.selecting
                width: Scaled.w(90)
                height: Scaled.h(30)
                buttonType: CustomButton.Outline
                borderColor: AppTheme.colors.error
                textColor: AppTheme.colors.error
                prefixIcon: ImagesPath.url("assets/images/delete1.png")
                prefixIconColor: AppTheme.colors.error
                title: qsTrId("kit_delete")
                onTap: headings.deleteSelected()
            }
        }
        Repeater {
            model: [qsTrId("assistant_created_at"), qsTrId("assistant_updated_at"),
                    qsTrId("assistant_store"), "Auto Reply", "Assist Only"]
            CustomText {
                required property string modelData
                required property int index
                objectName: "chatAssistantHeading" + (index + 2)
                y: (headings.height - height) / 2
                width: headings.width * headings.shares[index + 1]
                font.weight: Font.Bold
                text: headings.selecting ? "" : modelData
            }
        }
    }
}
