import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The chip that says the buyer waits for an admin; smaller in the phone layout.
Rectangle {
    id: clip
    objectName: "warningStatusClip"

    property real margin: 0

    readonly property real glyphSize: LayoutScale.isMobile ? Scaled.r(8) : Scaled.r(12)

    implicitWidth: content.implicitWidth + 2 * Scaled.w(6) + 2 * margin
    implicitHeight: content.implicitHeight + 2 * Scaled.h(2)
    radius: Scaled.r(4)
    color: AppTheme.palette.warningFill

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Scaled.w(3)
        KitGlyph {
            anchors.verticalCenter: parent.verticalCenter
            kind: KitGlyph.Warning
            size: clip.glyphSize
            color: AppTheme.palette.errorOnLight
        }
        CustomText {
            objectName: "warningStatusClipText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("inbox_need_admin_intervention")
            fontSize: LayoutScale.isMobile ? Scaled.sp(6) : Scaled.sp(10)
            font.weight: Font.DemiBold
            color: AppTheme.palette.errorOnLight
        }
    }
}
