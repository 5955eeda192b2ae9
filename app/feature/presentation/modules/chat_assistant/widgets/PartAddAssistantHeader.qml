import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A section heading of the assistant form and detail: bold, 14 on phones, 16 otherwise.
CustomText {
    property real margin: 0
    topPadding: margin
    bottomPadding: margin
    fontSize: LayoutScale.isMobile ? Scaled.sp(14) : Scaled.sp(16)
    font.weight: Font.Bold
}
