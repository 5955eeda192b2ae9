import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The desktop settings pages' bar, 60 high with a thin line below: "Return" at the right end
// and, where the page saves by hand, "Save" beside it.
Item {
    id: bar

    property bool showSave: false
    property bool saveEnabled: true

    signal returnRequested()
    signal saveRequested()

    implicitHeight: Scaled.h(60)

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(20)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(12)
        CustomButton {
            objectName: "settingsReturn"
            width: Scaled.w(100)
            height: Scaled.h(34)
            buttonType: CustomButton.Outline
            title: qsTrId("kit_return")
            onTap: bar.returnRequested()
        }
        CustomButton {
            objectName: "settingsSave"
            visible: bar.showSave
            width: Scaled.w(100)
            height: Scaled.h(34)
            isEnabled: bar.saveEnabled
            title: qsTrId("kit_save")
            onTap: bar.saveRequested()
        }
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 0
        bottomMargin: 0
    }
}
