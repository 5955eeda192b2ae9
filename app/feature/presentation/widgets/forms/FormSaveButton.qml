import QtQuick
import Pelnari.Widgets

// A form's submit button: `title` while the form may be sent (dimmed unless `canSave`), the
// busy stand-in in its place while `busy`. Named for tests as <name>Save and <name>Saving.
Item {
    id: save

    property string name: ""
    property string title: qsTrId("kit_save")
    property bool busy: false
    property bool canSave: true

    signal tap()

    CustomButton {
        objectName: save.name === "" ? "" : save.name + "Save"
        anchors.fill: parent
        visible: !save.busy
        title: save.title
        isEnabled: save.canSave
        onTap: save.tap()
    }
    CustomLoadingButton {
        objectName: save.name === "" ? "" : save.name + "Saving"
        anchors.fill: parent
        visible: save.busy
    }
}
