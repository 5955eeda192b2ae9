import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtMultimedia
import Pelnari.Core
import Pelnari.Widgets

// The camera capture view: header, device selector, live preview or the taken picture, and
// the buttons. The kit's own buttons and dialog header take the place of these themed Qt
// Quick Controls once they exist.
Rectangle {
    id: view

    property string labelSubmit: ""
    // Off when a dialog starts the capture as it opens.
    property bool autoStart: true
    readonly property alias capture: capture

    signal finished(string picturePath)

    radius: Scaled.r(16)
    color: AppTheme.components.dialogBackground.a > 0 ? AppTheme.components.dialogBackground : AppTheme.colors.cardColor
    implicitWidth: Scaled.w(800)
    implicitHeight: Scaled.h(560)

    CameraCapture {
        id: capture
        objectName: "cameraCapture"
        onFinished: path => view.finished(path)
    }
    EffectToasts { target: capture }
    Component.onCompleted: {
        capture.attachPreview(preview.videoSink)
        if (autoStart)
            capture.start()
    }

    ColumnLayout {
        id: top
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(16)
        spacing: Scaled.h(12)

        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTrId("camera_title")
                font.pixelSize: Scaled.sp(16)
                font.bold: true
                color: AppTheme.palette.strongText
            }
            ToolButton {
                objectName: "cameraClose"
                text: "\u2715"
                focusPolicy: Qt.NoFocus
                background: Item {}
                palette.buttonText: AppTheme.palette.strongText
                onClicked: capture.dismiss()
            }
        }

        Text {
            textFormat: Text.PlainText
            text: qsTrId("camera_device")
            font.pixelSize: Scaled.sp(14)
            color: AppTheme.palette.strongText
        }
        ComboBox {
            objectName: "cameraDevices"
            Layout.fillWidth: true
            model: capture.cameraNames
            currentIndex: capture.selectedIndex
            displayText: currentIndex < 0 ? qsTrId("camera_device_hint") : currentText
            onActivated: index => capture.selectCamera(index)
        }
    }

    Item {
            id: body
            anchors.top: top.bottom
            anchors.bottom: bottom.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(16)
            readonly property real aspect: capture.previewAspect > 0 ? capture.previewAspect : 16 / 9
            readonly property real frameWidth: Math.min(width, height * aspect)

            Column {
                objectName: "cameraNotFound"
                anchors.centerIn: parent
                visible: !capture.ready
                spacing: Scaled.h(8)
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "\u{1F4F7}"
                    font.family: EmojiCatalog.fontFamily
                    font.pixelSize: Scaled.r(100) * 0.8
                    opacity: 0.6
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("camera_not_found")
                    font.pixelSize: Scaled.sp(16)
                    color: AppTheme.palette.strongText
                }
            }
            VideoOutput {
                id: preview
                objectName: "cameraPreview"
                anchors.centerIn: parent
                width: body.frameWidth
                height: body.frameWidth / body.aspect
                visible: capture.ready && !capture.hasPicture
            }
            Image {
                objectName: "cameraPicture"
                anchors.centerIn: parent
                width: body.frameWidth
                height: body.frameWidth / body.aspect
                visible: capture.hasPicture
                source: capture.hasPicture ? "file:" + capture.picturePath : ""
                fillMode: Image.PreserveAspectFit
                cache: false
            }
        }

    ColumnLayout {
        id: bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(16)
        spacing: Scaled.h(12)

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.colors.dividerColor
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Scaled.w(8)
            Layout.preferredHeight: Scaled.h(40)
            Layout.minimumHeight: Scaled.h(40)
            Button {
                objectName: "cameraDelete"
                visible: capture.hasPicture
                Layout.preferredWidth: Scaled.w(120)
                Layout.preferredHeight: Scaled.h(40)
                text: qsTrId("camera_delete")
                palette.buttonText: AppTheme.colors.error
                background: Rectangle { radius: Scaled.r(8); color: "transparent"; border.color: AppTheme.colors.error }
                onClicked: capture.deletePicture()
            }
            Button {
                objectName: "cameraSend"
                visible: capture.hasPicture
                Layout.preferredWidth: Scaled.w(120)
                Layout.preferredHeight: Scaled.h(40)
                text: view.labelSubmit.length > 0 ? view.labelSubmit : qsTrId("camera_send")
                palette.buttonText: AppTheme.palette.onFill
                background: Rectangle { radius: Scaled.r(8); color: AppTheme.colors.primary }
                onClicked: capture.send()
            }
            Button {
                objectName: "cameraTake"
                visible: !capture.hasPicture && capture.ready
                Layout.preferredWidth: Scaled.w(120)
                Layout.preferredHeight: Scaled.h(40)
                text: qsTrId("camera_take")
                palette.buttonText: AppTheme.palette.onFill
                background: Rectangle { radius: Scaled.r(8); color: AppTheme.colors.primary }
                onClicked: capture.takePicture()
            }
        }
    }
}
