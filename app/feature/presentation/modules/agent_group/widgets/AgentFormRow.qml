import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One row of the agent form, as wide as the form: on desktop the label (red "*" when
// required) in a quarter of the width and the field in the rest; on the phone the field
// alone, labelled itself.
Item {
    id: formRow

    property string label: ""
    property bool required: false
    property bool mobile: false
    default property alias field: holder.data

    width: parent ? parent.width : 0
    implicitHeight: holder.childrenRect.height

    Row {
        visible: !formRow.mobile
        y: Scaled.h(12)
        width: formRow.width / 4
        spacing: Scaled.w(2)
        CustomText { text: formRow.label }
        CustomText { text: "*"; color: AppTheme.colors.error; visible: formRow.required }
    }
    Item {
        id: holder
        x: formRow.mobile ? 0 : formRow.width / 4
        width: formRow.mobile ? formRow.width : formRow.width * 3 / 4
        height: childrenRect.height
    }
}
