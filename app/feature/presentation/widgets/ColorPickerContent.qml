import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// The colour picker's body: the primary and accent palettes and a wheel of hue and
// saturation, with "Back" (nothing) and "Select" (the colour).
ColumnLayout {
    id: content

    readonly property alias choice: choice
    readonly property color textColor: AppTheme.palette.strongText

    // `colour` is the picked colour, or null for Back.
    signal closed(var colour)

    spacing: Scaled.h(12)

    ColourChoice { id: choice }

    Text {
        textFormat: Text.PlainText
        text: qsTrId("colour_picker_title")
        font.pixelSize: Scaled.sp(16)
        font.bold: true
        color: content.textColor
    }

    RowLayout {
        spacing: Scaled.w(12)
        Rectangle {
            objectName: "colourPreview"
            implicitWidth: Scaled.r(40)
            implicitHeight: Scaled.r(40)
            radius: Scaled.r(8)
            color: choice.colour
            border.color: AppTheme.colors.dividerColor
        }
        Text {
            objectName: "colourHex"
            textFormat: Text.PlainText
            text: choice.hexText
            font.pixelSize: Scaled.sp(14)
            color: content.textColor
        }
    }

    ColourPalette {
        Layout.fillWidth: true
        title: qsTrId("colour_picker_primary")
        group: "primary"
        colours: content.choice.primaryColours
        choice: content.choice
        textColor: content.textColor
    }
    ColourPalette {
        Layout.fillWidth: true
        title: qsTrId("colour_picker_accent")
        group: "accent"
        colours: content.choice.accentColours
        choice: content.choice
        textColor: content.textColor
    }

    Text {
        textFormat: Text.PlainText
        text: qsTrId("colour_picker_wheel")
        font.pixelSize: Scaled.sp(12)
        color: content.textColor
    }
    Rectangle {
        id: wheel
        objectName: "colourWheel"
        Layout.fillWidth: true
        implicitHeight: Scaled.h(24)
        radius: Scaled.r(4)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#FF0000" }
            GradientStop { position: 0.17; color: "#FFFF00" }
            GradientStop { position: 0.33; color: "#00FF00" }
            GradientStop { position: 0.5; color: "#00FFFF" }
            GradientStop { position: 0.67; color: "#0000FF" }
            GradientStop { position: 0.83; color: "#FF00FF" }
            GradientStop { position: 1.0; color: "#FF0000" }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: mouse => choice.setFromWheel(mouse.x / wheel.width,
                                                    Math.max(choice.saturation, 0.5))
        }
    }
    Slider {
        objectName: "colourSaturation"
        Layout.fillWidth: true
        from: 0; to: 1
        value: choice.saturation
        onMoved: choice.setFromWheel(choice.hue, value)
    }

    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Scaled.w(8)
        CustomButton {
            objectName: "colourBack"
            Layout.preferredWidth: Scaled.w(80)
            Layout.preferredHeight: Scaled.h(34)
            buttonType: CustomButton.Outline
            borderColor: AppTheme.colors.error
            textColor: AppTheme.colors.error
            title: qsTrId("colour_picker_back")
            onTap: content.closed(null)
        }
        CustomButton {
            objectName: "colourSelect"
            Layout.preferredWidth: Scaled.w(90)
            Layout.preferredHeight: Scaled.h(34)
            title: qsTrId("colour_picker_select")
            onTap: content.closed(choice.colour)
        }
    }
}
