import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The read-all bar (under the desktop list, in place of the phone's bottom bar): nothing
// outside the read-all selection; in it, the link that asks to mark the picked conversations
// (or all of them) read, and the cross that ends the selection.
Item {
    id: bar

    // The server marked the conversations read: the unread total is stale.
    signal marked()

    readonly property bool selecting: SelectionBuyerCubit.state.selecting
    readonly property int picked: SelectionBuyerCubit.state.count

    implicitHeight: selecting ? divider.height + Scaled.h(44) : 0
    visible: selecting

    ReadChatConfirmationDialog {
        id: confirmation
        selection: SelectionBuyerCubit
        buyers: BuyersCubit
        // The total is read again rather than counted down, so only what the server marked
        // shows.
        onFinished: (success) => {
            if (success)
                bar.marked()
        }
    }

    function confirm() {
        confirmation.open()
    }

    Rectangle {
        id: divider
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        CustomText {
            id: link
            objectName: "readAllLink"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (close.width + Scaled.w(16)))
            text: bar.picked === 0 ? qsTrId("inbox_read_all")
                                   : qsTrId("inbox_read_selected") + " (" + bar.picked + ")"
            fontSize: Scaled.sp(14)
            font.weight: Font.DemiBold
            color: AppTheme.colors.primary
            TapHandler { onTapped: bar.confirm() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Item {
            id: close
            objectName: "readAllClose"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(28)
            height: width

            KitGlyph {
                anchors.centerIn: parent
                kind: KitGlyph.Cross
                size: Scaled.r(16)
                color: AppTheme.colors.iconColor
            }
            TapHandler { onTapped: SelectionBuyerCubit.setReadChatSelection(false) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
