import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "The load failed": a picture, the message ("Data not available" when none) and, with
// `enableReload`, a reload button.
AppContentEmpty {
    id: error

    property string message: ""
    property bool enableReload: false

    signal reload()

    topSpace: LayoutScale.windowHeight * 0.10
    text: message !== "" ? message : qsTrId("kit_data_not_available")
    textColor: AppTheme.textTheme.bodyMedium.color

    ReloadTextButton {
        objectName: "errorReload"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: error.enableReload
        onReload: error.reload()
    }
}
