import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pelnari.Core

// The chooser between the picture library and the camera. Themed Qt Quick Controls stand in
// for the kit's buttons and dialog header until those exist.
ColumnLayout {
    id: view

    // The phone sheet's outline buttons; filled ones in the desktop dialog.
    property bool outlined: false

    signal chosen(int source)   // 0 library, 1 camera
    signal dismissed()

    spacing: Scaled.h(12)

    RowLayout {
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("camera_title")
            font.pixelSize: Scaled.sp(16)
            font.bold: true
            color: (AppTheme.dark ? "white" : "#1F1F1F")
        }
        ToolButton {
            objectName: "imageSourceClose"
            text: "\u2715"
            focusPolicy: Qt.NoFocus
            background: Item {}
            palette.buttonText: (AppTheme.dark ? "white" : "#1F1F1F")
            onClicked: view.dismissed()
        }
    }
    Button {
        objectName: "imageSourceGallery"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Scaled.w(200)
        Layout.preferredHeight: Scaled.h(36)
        text: qsTrId("image_source_gallery")
        palette.buttonText: view.outlined ? AppTheme.colors.primary : "white"
        background: Rectangle {
            radius: Scaled.r(8)
            color: view.outlined ? "transparent" : AppTheme.colors.primary
            border.color: AppTheme.colors.primary
        }
        onClicked: view.chosen(0)
    }
    Button {
        objectName: "imageSourceCamera"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Scaled.w(200)
        Layout.preferredHeight: Scaled.h(36)
        text: qsTrId("image_source_camera")
        palette.buttonText: view.outlined ? AppTheme.colors.primary : "white"
        background: Rectangle {
            radius: Scaled.r(8)
            color: view.outlined ? "transparent" : AppTheme.colors.primary
            border.color: AppTheme.colors.primary
        }
        onClicked: view.chosen(1)
    }
}
