import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row of a connect form: the label with a red "*" on the left third, the field on the rest.
// `stacked` (a phone's sheet): the field across the whole width with a small label on its top
// border, or above it with `borderLabel` off (a choice without a border).
Item {
    id: row

    property string label: ""
    property bool stacked: false
    property bool borderLabel: true
    default property alias content: holder.data

    readonly property bool bordered: row.stacked && row.borderLabel

    width: parent ? parent.width : 0
    implicitHeight: row.stacked ? holder.y + holder.height
                                : Math.max(Scaled.h(40), holder.childrenRect.height)

    Item {
        id: holder
        x: row.stacked ? 0 : row.width / 3
        y: row.stacked && !row.borderLabel ? caption.height + Scaled.h(4) : 0
        width: row.width - x
        height: childrenRect.height
    }
    // The label's patch hides the border under it.
    Rectangle {
        visible: row.bordered
        x: caption.x - Scaled.w(4)
        y: caption.y
        width: caption.width + Scaled.w(8)
        height: caption.height
        color: AppTheme.components.bottomSheetBackground
    }
    KitFieldLabel {
        id: caption
        objectName: "connectFieldLabel"
        x: row.bordered ? Scaled.w(12) : 0
        y: row.stacked ? (row.borderLabel ? -height / 2 : 0) : Scaled.h(10)
        width: row.stacked ? implicitWidth : row.width / 3
        text: row.label
        isRequired: true
        fontSize: row.stacked ? Scaled.sp(12) : Scaled.sp(14)
    }
}
