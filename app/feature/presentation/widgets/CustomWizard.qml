import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// A multi-step flow on wide screens: the step list, the current step's content and
// Previous / Next. The caller owns the index: the buttons only ask for the neighbour step.
ColumnLayout {
    id: wizard

    property int currentStep: 0
    // Titles of the steps, and one component per step for its content.
    property var titles: []
    property list<Component> contents
    signal nextRequested(int step)
    signal previousRequested(int step)

    spacing: Scaled.h(20)

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Scaled.w(20)
        CustomStepperWidget {
            Layout.fillHeight: true
            Layout.preferredWidth: (wizard.width - Scaled.w(20)) / 4
            currentStep: wizard.currentStep
            titles: wizard.titles
        }
        Rectangle {
            Layout.fillHeight: true
            Layout.fillWidth: true
            radius: Scaled.r(16)
            color: AppTheme.colors.surface
            clip: true
            Loader {
                objectName: "wizardContent"
                anchors.fill: parent
                anchors.margins: Scaled.r(16)
                // Bounds checked by hand: the compiled form of "contents[i] ?? null" on a
                // list of components gives nothing in optimised builds (Qt 6.4).
                sourceComponent: wizard.currentStep >= 0
                                 && wizard.currentStep < wizard.contents.length
                                 ? wizard.contents[wizard.currentStep] : null
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Scaled.w(10)
        CustomButton {
            objectName: "wizardPrevious"
            visible: PickerRules.hasPreviousStep(wizard.currentStep)
            Layout.preferredWidth: Scaled.w(160)
            Layout.preferredHeight: Scaled.h(36)
            title: "\u2039  " + qsTrId("picker_previous")
            onTap: wizard.previousRequested(wizard.currentStep - 1)
        }
        CustomButton {
            objectName: "wizardNext"
            visible: PickerRules.hasNextStep(wizard.currentStep, wizard.titles.length)
            Layout.preferredWidth: Scaled.w(160)
            Layout.preferredHeight: Scaled.h(36)
            title: qsTrId("picker_next") + "  \u203A"
            onTap: wizard.nextRequested(wizard.currentStep + 1)
        }
    }
}
