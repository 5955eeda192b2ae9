pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The voucher status chips: ongoing and upcoming; a tap asks for that status after the
// voucher holder's delay.
Row {
    id: chips
    objectName: "quickFilterVoucherField"

    required property PanelSearch search

    spacing: Scaled.w(4)

    Repeater {
        model: [qsTrId("voucher_filter_ongoing"), qsTrId("voucher_filter_upcoming")]
        QuickFilterButton {
            required property string modelData
            required property int index
            objectName: "voucherStatus" + index
            label: modelData
            isSelected: chips.search.status === index
            onTap: chips.search.chooseStatus(index)
        }
    }
}
