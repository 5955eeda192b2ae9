import QtQuick
import Pelnari.Core

// The "BETA" badge, smaller in the phone layout.
Rectangle {
    readonly property bool mobile: LayoutScale.isMobile

    implicitWidth: label.implicitWidth + 2 * Scaled.w(mobile ? 4 : 8)
    implicitHeight: label.implicitHeight + 2 * Scaled.h(mobile ? 2 : 4)
    radius: Scaled.r(6)
    color: AppTheme.colors.primaryColor

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTrId("kit_beta")
        color: AppTheme.palette.onFill
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(parent.mobile ? 8 : 12)
    }
}
