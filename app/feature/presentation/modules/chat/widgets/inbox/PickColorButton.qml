import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The tag form's colour field: a square filled with `colour`, or a palette and "Warna *"
// while there is none. A tap opens the colour picker on it; a picked colour is reported for
// the form to keep and show, leaving the picker without one changes nothing.
Rectangle {
    id: field
    objectName: "pickColorButton"

    // The colour shown: null for none.
    property var colour: null
    readonly property bool hasColour: colour !== null && colour !== undefined

    signal colourPicked(color colour)

    function openPicker() {
        field.forceActiveFocus()
        picker.show(field.hasColour ? field.colour : undefined)
    }

    implicitWidth: Scaled.r(44)
    implicitHeight: Scaled.r(44)
    radius: Scaled.r(8)
    color: hasColour ? colour : "transparent"
    border.width: hasColour ? 0 : 1
    border.color: AppTheme.components.inputEnabledBorder
    activeFocusOnTab: true

    Column {
        anchors.centerIn: parent
        visible: !field.hasColour
        spacing: Scaled.h(1)
        // A small palette: four paint dots.
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: Scaled.r(2)
            Repeater {
                model: ["#DF4D4D", "#DAB63F", "#519B4C", "#2196F3"]
                Rectangle {
                    required property string modelData
                    width: Scaled.r(6); height: width; radius: width / 2
                    color: modelData
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            CustomText {
                text: qsTrId("tag_form_colour")
                fontSize: Scaled.sp(9)
                color: AppTheme.colors.hintColor
            }
            CustomText {
                text: "*"
                fontSize: Scaled.sp(9)
                color: AppTheme.colors.error
            }
        }
    }

    TapHandler { onTapped: field.openPicker() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    ColorPickerDialog {
        id: picker
        objectName: "tagColourPicker"
        parent: T.Overlay.overlay
        onFinished: (picked) => {
            if (picked === null || picked === undefined)
                return
            field.colourPicked(picked)
        }
    }
}
