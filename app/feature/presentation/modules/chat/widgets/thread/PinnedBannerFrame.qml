import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The card that the asked-about banners share: a title with a Close/Open toggle over a body
// that is there only while open. The on-screen keyboard closes it on wide windows so the
// thread keeps its room; nothing reopens it but the toggle.
Rectangle {
    id: frame

    property string title: ""
    property bool open: true
    // The banner's body, there only while open.
    default property alias body: bodySlot.data

    implicitHeight: column.implicitHeight + 2 * Scaled.h(8)
    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    KeyboardWatcher {
        onKeyboardChanged: (shown) => {
            if (shown && frame.open && !LayoutScale.isMobile)
                frame.open = false
        }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.w(10)
        anchors.topMargin: Scaled.h(8)
        spacing: Scaled.h(6)

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, toggle.implicitHeight)

            CustomText {
                id: titleText
                objectName: "pinnedBannerTitle"
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.rightMargin: Scaled.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: frame.title
                maxLines: 1
                fontSize: Scaled.sp(12)
                font.weight: Font.DemiBold
            }
            Row {
                id: toggle
                objectName: "pinnedBannerToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(2)
                CustomText {
                    objectName: "pinnedBannerToggleText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.open ? qsTrId("thread_pinned_close") : qsTrId("thread_pinned_open")
                    fontSize: Scaled.sp(11)
                    color: AppTheme.colors.primary
                }
                KitGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: KitGlyph.ChevronRight
                    size: Scaled.r(14)
                    color: AppTheme.colors.primary
                    // Right-pointing glyph: up while open, down while closed.
                    rotation: frame.open ? -90 : 90
                    Behavior on rotation { RotationAnimation { duration: 200 } }
                }
                TapHandler { onTapped: frame.open = !frame.open }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        Item {
            id: bodySlot
            objectName: "pinnedBannerBody"
            width: parent.width
            visible: frame.open
            height: visible && children.length > 0 ? children[0].implicitHeight : 0
        }
    }
}
