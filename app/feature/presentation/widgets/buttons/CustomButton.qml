import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The kit's labelled button, filled (Basic) or outlined (Outline). A tap emits `tap` while
// `isEnabled`; `isLoading` swaps the content for a ring but does not block taps, so forms
// that must not submit twice disable the button or show CustomLoadingButton instead.
Item {
    id: button

    enum CustomButtonType { Basic, Outline }

    property string title: ""
    property int buttonType: CustomButton.Basic
    property bool isEnabled: true
    property bool isLoading: false
    property color enabledColor: AppTheme.colors.primary
    // A disabled filled button must stay readable under its white label.
    property color disabledColor: AppTheme.palette.neutralGrey
    property color borderColor: outline ? AppTheme.colors.primary : "transparent"
    property color textColor: outline ? AppTheme.colors.primary : AppTheme.palette.onFill
    property real fontSize: Scaled.sp(14)
    property real radius: Scaled.r(8)
    property url icon
    property real iconSize: Scaled.r(16)
    property url prefixIcon
    property color prefixIconColor: lookColor
    property real prefixIconSize: Scaled.r(16)
    property Component prefix: null
    property url suffixIcon
    property color suffixIconColor: lookColor

    readonly property bool outline: buttonType === CustomButton.Outline
    readonly property color lookColor: outline ? AppTheme.colors.primary : AppTheme.palette.onFill
    readonly property bool pressed: tapper.pressed

    signal tap()

    implicitWidth: Math.max(content.implicitWidth + Scaled.w(24), Scaled.w(64))
    implicitHeight: Scaled.h(40)
    activeFocusOnTab: isEnabled
    Keys.onReturnPressed: if (isEnabled) tap()
    Keys.onSpacePressed: if (isEnabled) tap()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: button.radius
        antialiasing: true
        border.width: 1
        border.color: button.borderColor
        color: button.outline ? "transparent"
                              : button.isEnabled ? button.enabledColor : button.disabledColor
    }
    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: AppTheme.colors.primaryColor
        opacity: tapper.pressed && !button.outline ? 0.5 : 0
    }

    // The ring is made only while the button loads: most buttons never show it, and pages
    // before sign-in then need no shape drawing at all.
    Loader {
        id: ring
        anchors.centerIn: parent
        width: button.height / 2
        height: width
        active: button.isLoading
        source: Qt.resolvedUrl("../image/ProgressRing.qml")
        onLoaded: ring.item.objectName = "buttonRing"
    }
    Binding {
        target: ring.item
        property: "color"
        value: button.lookColor
        when: ring.status === Loader.Ready
    }

    Row {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - Scaled.w(24))
        spacing: Scaled.w(2)
        visible: !button.isLoading

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: button.iconSize; height: width
            picture: button.icon
            tint: button.lookColor
            visible: String(button.icon) !== ""
        }
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: button.prefixIconSize; height: width
            picture: button.prefixIcon
            tint: button.prefixIconColor
            visible: button.title !== "" && String(button.prefixIcon) !== ""
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: button.prefix
            active: button.title !== "" && String(button.prefixIcon) === ""
        }
        Text {
            id: label
            objectName: "buttonLabel"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - Scaled.w(24) - x)
            text: button.title
            visible: button.title !== ""
            color: button.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: AppTheme.fontFamily
            font.pixelSize: button.fontSize
            font.weight: Font.Medium
        }
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(16); height: width
            picture: button.suffixIcon
            tint: button.suffixIconColor
            visible: button.title !== "" && String(button.suffixIcon) !== ""
        }
    }

    // A mouse area takes the press, so that no tap handler beneath (a row under a dialog) sees
    // the click.
    MouseArea {
        id: tapper
        anchors.fill: parent
        onClicked: if (button.isEnabled) button.tap()
    }
    HoverHandler { cursorShape: button.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
