import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One working mode: a check box beside a bold title over a one-line description. The value
// is read once; after that the box is its own and reports each change.
Item {
    id: mode

    property bool startValue: false
    property string title: ""
    property string note: ""
    readonly property alias checked: box.checked
    signal edited(bool value)

    implicitHeight: Math.max(box.implicitHeight, texts.implicitHeight)

    CheckBox {
        id: box
        objectName: "assistantModeBox"
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        Component.onCompleted: checked = mode.startValue
        onToggled: mode.edited(checked)
    }
    Column {
        id: texts
        anchors.left: box.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        CustomText {
            width: parent.width
            text: mode.title
            font.weight: Font.Bold
        }
        CustomText {
            width: parent.width
            text: mode.note
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.hintColor
        }
    }
}
