import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// A desktop settings layout: the bar with "Return" (`leave`) and, where the page saves by
// hand, "Save"; a `heading` when given, and the content under it.
Item {
    id: screen

    property string heading: ""
    property alias showSave: bar.showSave
    property alias saveEnabled: bar.saveEnabled
    default property alias content: body.data

    signal leave()
    signal saveRequested()

    SettingsHeaderBar {
        id: bar
        width: parent.width
        onReturnRequested: screen.leave()
        onSaveRequested: screen.saveRequested()
    }
    CustomText {
        id: headingText
        visible: screen.heading !== ""
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        text: screen.heading
        fontSize: Scaled.sp(16)
        font.weight: Font.DemiBold
    }
    Item {
        id: body
        anchors.top: screen.heading !== "" ? headingText.bottom : bar.bottom
        anchors.topMargin: screen.heading !== "" ? Scaled.h(20) : Scaled.r(20)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Scaled.r(20)
        anchors.rightMargin: Scaled.r(20)
    }
}
