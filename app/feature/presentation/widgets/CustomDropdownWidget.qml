pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One-of-many picker in form-field shape. `items`: a list of {key, label} in menu order; the
// caller keeps the chosen key and passes it back as `value`. A read-only field (`readOnly`)
// shows its value or hint but does not open.
Column {
    id: dropdown

    property var items: []
    property string value: ""
    property bool readOnly: false
    property string hint: ""
    property int hintMaxLines: 2
    property string label: ""
    property bool isRequired: false
    property bool isEnabled: true
    property real fieldHeight: Scaled.h(44)
    property real iconSize: Scaled.r(24)
    property real menuMaxHeight: (Window.window ? Window.window.height : 600) / 5
    property string validationMessage: qsTrId("picker_select_item")
    // The field's own value: the last pick, or `value` again when the caller changes it.
    property string current: value
    property bool errorShown: false
    signal picked(string key)

    onValueChanged: current = value
    spacing: Scaled.h(4)

    // The form validates: true while a value is chosen; shows or clears the error.
    function validate(): bool {
        errorShown = current === ""
        return !errorShown
    }

    KitFieldLabel { text: dropdown.label; isRequired: dropdown.isRequired }

    Rectangle {
        id: field
        objectName: "dropdownField"
        width: dropdown.width
        height: dropdown.fieldHeight
        radius: AppTheme.components.inputBorderRadius
        color: dropdown.isEnabled ? AppTheme.components.inputFill : AppTheme.colors.disabledColor
        border.color: AppTheme.components.inputBorder
        border.width: AppTheme.components.inputBorderWidth

        readonly property var shownItem: dropdown.items.find(item => item.key === dropdown.current)

        Text {
            objectName: "dropdownText"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.leftMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: field.shownItem ? (field.shownItem.label ?? "") : dropdown.hint
            wrapMode: Text.Wrap
            maximumLineCount: field.shownItem ? 1 : dropdown.hintMaxLines
            elide: Text.ElideRight
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            color: field.shownItem ? AppTheme.textTheme.bodyMedium.color : AppTheme.components.inputHint.color
        }
        KitArrow {
            id: arrow
            size: dropdown.iconSize
            endMargin: Scaled.w(8)
        }
        MouseArea {
            anchors.fill: parent
            enabled: !dropdown.readOnly
            onClicked: menu.open()
        }

        Popup {
            id: menu
            objectName: "dropdownMenu"
            y: field.height + Scaled.h(2)
            width: field.width
            height: Math.min(dropdown.menuMaxHeight, dropdown.items.length * Scaled.h(38) + 2 * padding)
            padding: Scaled.h(4)
            modal: false
            dim: false
            background: Rectangle {
                radius: 8
                color: AppTheme.colors.surfaceContainerHigh
                border.color: AppTheme.components.inputBorder
            }
            ListView {
                id: list
                anchors.fill: parent
                clip: true
                model: dropdown.items
                delegate: Rectangle {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "dropdownEntry" + index
                    width: list.width
                    height: Scaled.h(38)
                    radius: 8
                    color: entry.modelData.key === dropdown.current ? AppTheme.colors.highlightColor
                                                                   : "transparent"
                    Text {
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        anchors.leftMargin: Scaled.w(12)
                        verticalAlignment: Text.AlignVCenter
                        text: entry.modelData.label ?? ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: AppTheme.fontFamily
                        font.pixelSize: Scaled.sp(14)
                        color: dropdown.isEnabled ? AppTheme.textTheme.bodyMedium.color : AppTheme.components.inputHint.color
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            dropdown.current = entry.modelData.key
                            menu.close()
                            dropdown.picked(entry.modelData.key)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "dropdownError"
        textFormat: Text.PlainText
        visible: dropdown.errorShown
        text: dropdown.validationMessage
        color: AppTheme.colors.error
        font.pixelSize: Scaled.sp(12)
    }
}
