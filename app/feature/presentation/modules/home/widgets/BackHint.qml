import QtQuick
import Pelnari.Widgets
import Pelnari.Home

// The home frames' back rule: the first back request shows "press again to exit"; a second
// one within a second exits the application.
QtObject {
    id: hint

    property BackPressGate gate: BackPressGate {}

    function request() {
        if (hint.gate.press()) Qt.quit()
        else Toast.show(qsTrId("home_press_again_exit"))
    }
}
