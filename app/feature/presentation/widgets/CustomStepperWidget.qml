pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core

// The wizard's step list: the product logo over numbered steps joined by a line. Steps up to
// the current one are orange, later ones grey. Keeps nothing of its own.
Rectangle {
    id: stepper

    property int currentStep: 0
    property var titles: []

    radius: Scaled.r(16)
    color: AppTheme.colors.surface

    Image {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Scaled.h(36)
        source: ImagesPath.url(ImagesPath.imagePelnariChat)
        fillMode: Image.PreserveAspectFit
        width: Math.min(implicitWidth, stepper.width - Scaled.w(24))
        height: Scaled.h(40)
    }
    Flickable {
        anchors.top: logo.bottom
        anchors.topMargin: Scaled.h(20)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(12)
        contentHeight: steps.implicitHeight
        clip: true
        Column {
            id: steps
            x: Scaled.w(20)
            Repeater {
                model: stepper.titles
                delegate: Item {
                    id: step
                    required property var modelData
                    required property int index
                    readonly property bool active: index <= stepper.currentStep
                    readonly property color tint: active ? AppTheme.colors.primary : AppTheme.palette.stepIdle
                    objectName: "stepperStep" + index
                    width: steps.parent ? steps.parent.width - Scaled.w(40) : 0
                    height: Scaled.h(48)
                    Rectangle {
                        visible: step.index > 0
                        x: Scaled.r(12) - 1
                        width: 2
                        height: step.height - Scaled.r(24)
                        anchors.bottom: circle.top
                        color: AppTheme.palette.stepIdle
                    }
                    Rectangle {
                        id: circle
                        anchors.bottom: parent.bottom
                        width: Scaled.r(24); height: width; radius: width / 2
                        color: step.tint
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: step.index + 1
                            color: AppTheme.palette.onFill
                            font.pixelSize: Scaled.sp(12)
                        }
                    }
                    Text {
                        objectName: "stepperTitle" + step.index
                        textFormat: Text.PlainText
                        anchors.left: circle.right
                        anchors.leftMargin: Scaled.w(12)
                        anchors.right: parent.right
                        anchors.verticalCenter: circle.verticalCenter
                        text: step.modelData
                        elide: Text.ElideRight
                        font.family: AppTheme.fontFamily
                        font.pixelSize: Scaled.sp(14)
                        font.weight: Font.DemiBold
                        color: step.tint
                    }
                }
            }
        }
    }
}
