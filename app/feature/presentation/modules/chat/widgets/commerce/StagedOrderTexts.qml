import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A staged order's number, total line and status.
Column {
    id: texts

    required property var card

    spacing: Scaled.h(2)

    CustomText {
        width: parent.width
        text: qsTrId("thread_pinned_order_number") + " "
        maxLines: 1
        fontSize: Scaled.sp(11)
        color: AppTheme.colors.hintColor
    }
    CustomText {
        objectName: "stagedOrderNumber"
        width: parent.width
        text: texts.card.number ?? ""
        wrapMode: Text.WrapAnywhere
        maxLines: 2
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
    }
    OrderTotals {
        objectName: "stagedOrderTotals"
        width: parent.width
        visible: texts.card.hasTotal ?? false
        total: texts.card.total ?? ""
        struck: texts.card.struck ?? ""
    }
    CustomText {
        objectName: "stagedOrderStatus"
        width: parent.width
        text: (texts.card.statusId ?? "") !== "" ? qsTrId(texts.card.statusId) : ""
        maxLines: 1
        fontSize: Scaled.sp(11)
        font.weight: Font.DemiBold
        color: AppTheme.colors.primary
    }
}
