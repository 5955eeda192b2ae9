pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// The chooser between the picture library and the camera: the kit's dialog header and buttons.
ColumnLayout {
    id: view

    // The phone sheet's outline buttons; filled ones in the desktop dialog.
    property bool outlined: false

    signal chosen(int source)   // 0 library, 1 camera
    signal dismissed()

    spacing: Scaled.h(12)

    DialogHeader {
        Layout.fillWidth: true
        title: qsTrId("camera_title")
        divided: false
        closeName: "imageSourceClose"
        onCloseClicked: view.dismissed()
    }
    // In the order of the sources' numbers.
    Repeater {
        model: [{ name: "imageSourceGallery", title: qsTrId("image_source_gallery") },
                { name: "imageSourceCamera", title: qsTrId("image_source_camera") }]
        CustomButton {
            id: source
            required property var modelData
            required property int index
            objectName: source.modelData.name
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(200)
            Layout.preferredHeight: Scaled.h(36)
            buttonType: view.outlined ? CustomButton.Outline : CustomButton.Basic
            title: source.modelData.title
            onTap: view.chosen(source.index)
        }
    }
}
