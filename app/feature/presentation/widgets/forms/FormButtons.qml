import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A form's button row: the outlined way back (`cancelTitle`) and Save beside it. Save turns to
// its ring while `saveLoading`, may be dimmed (`saveEnabled`) or hidden (`saveVisible`, a form
// that only shows), and may lead with an icon (`saveIcon`).
Row {
    id: buttons

    property string cancelName: ""
    property string saveName: ""
    property string cancelTitle: ""
    property string saveTitle: qsTrId("kit_save")
    property bool saveVisible: true
    property bool saveLoading: false
    property bool saveEnabled: true
    property url saveIcon
    property real buttonWidth: Scaled.w(120)
    property real buttonHeight: Scaled.h(38)

    signal cancel()
    signal save()

    spacing: Scaled.w(12)

    CustomButton {
        objectName: buttons.cancelName
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        buttonType: CustomButton.Outline
        title: buttons.cancelTitle
        onTap: buttons.cancel()
    }
    CustomButton {
        objectName: buttons.saveName
        visible: buttons.saveVisible
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        title: buttons.saveTitle
        isLoading: buttons.saveLoading
        isEnabled: buttons.saveEnabled
        prefixIcon: buttons.saveIcon
        onTap: buttons.save()
    }
}
