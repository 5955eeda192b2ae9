import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "Total:" with the grand total in bold and, when higher, the total before discounts struck
// through in grey, on one line.
Row {
    id: totals

    property string total: ""
    property string struck: ""

    spacing: Scaled.w(4)

    CustomText {
        text: qsTrId("commerce_total_label")
        fontSize: Scaled.sp(11)
    }
    CustomText {
        objectName: "orderTotalsGrand"
        text: totals.total
        fontSize: Scaled.sp(11)
        font.weight: Font.Bold
    }
    CustomText {
        objectName: "orderTotalsStruck"
        visible: text !== ""
        width: Math.max(0, Math.min(implicitWidth, totals.width - x))
        text: totals.struck
        maxLines: 1
        fontSize: Scaled.sp(11)
        font.strikeout: true
        color: AppTheme.palette.mutedGrey
    }
}
