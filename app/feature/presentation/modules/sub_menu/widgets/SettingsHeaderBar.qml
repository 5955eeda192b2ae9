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

    FormButtons {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(20)
        anchors.verticalCenter: parent.verticalCenter
        cancelName: "settingsReturn"
        saveName: "settingsSave"
        buttonWidth: Scaled.w(100)
        buttonHeight: Scaled.h(34)
        cancelTitle: qsTrId("kit_return")
        saveVisible: bar.showSave
        saveEnabled: bar.saveEnabled
        onCancel: bar.returnRequested()
        onSave: bar.saveRequested()
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 0
        bottomMargin: 0
    }
}
