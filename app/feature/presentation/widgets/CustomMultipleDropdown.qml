pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// Many-of-many picker in form-field shape. `items` are entries {value, label, colour,
// leadingVisual}; `selectedItems` is read once: after that the selection is the field's own
// and the caller follows it through `selectionEdited`. The menu toggles entries and stays open.
Column {
    id: dropdown

    property var items: []
    property var selectedItems: []
    property string hint: ""
    property string label: ""
    property bool isRequired: false
    property bool showItemIcons: false
    property bool isSearchable: false
    property bool isEnabled: true
    property real menuMaxHeight: isSearchable ? Scaled.h(300) : Scaled.h(200)
    // Days keep weekday order and show check boxes; other pickers keep the order chosen.
    property bool keepItemOrder: false
    property bool showCheckBoxes: false
    property real rowHeight: Scaled.h(40)
    // Shown in place of the chips when not empty ("Everyday").
    property string summaryText: ""
    property bool errorShown: false
    readonly property alias selection: chosen
    readonly property bool menuOpen: menu.opened
    signal selectionEdited(var entries)

    spacing: Scaled.h(4)

    function validate(): bool {
        errorShown = isRequired && chosen.empty
        return !errorShown
    }
    function edited() {
        validate()
        selectionEdited(chosen.entries)
    }

    DropdownSelection {
        id: chosen
        items: dropdown.items
        keepItemOrder: dropdown.keepItemOrder
        Component.onCompleted: adopt(dropdown.selectedItems)
    }

    KitFieldLabel { text: dropdown.label; isRequired: dropdown.isRequired }

    Rectangle {
        id: field
        objectName: "multiField"
        width: dropdown.width
        height: Scaled.h(44)
        radius: AppTheme.components.inputBorderRadius
        color: AppTheme.components.inputFill
        border.color: AppTheme.components.inputBorder
        border.width: AppTheme.components.inputBorderWidth

        MouseArea {
            anchors.fill: parent
            enabled: dropdown.isEnabled
            onClicked: menu.open()
        }
        Text {
            objectName: "multiHint"
            textFormat: Text.PlainText
            visible: chosen.empty
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.leftMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            text: dropdown.hint
            elide: Text.ElideRight
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            color: dropdown.isEnabled ? AppTheme.components.inputHint.color : ColorConstants.disableTextColor
        }
        Text {
            objectName: "multiSummary"
            textFormat: Text.PlainText
            visible: !chosen.empty && dropdown.summaryText !== ""
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            text: dropdown.summaryText
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            color: AppTheme.textTheme.bodyMedium.color
        }
        ListView {
            objectName: "multiChips"
            visible: !chosen.empty && dropdown.summaryText === ""
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.leftMargin: Scaled.w(10)
            anchors.rightMargin: Scaled.w(4)
            anchors.verticalCenter: parent.verticalCenter
            height: Scaled.h(26)
            orientation: ListView.Horizontal
            clip: true
            spacing: Scaled.w(4)
            model: chosen.entries
            delegate: KitChip {
                id: chip
                required property var modelData
                required property int index
                objectName: "multiChip" + index
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: chip.modelData.label ?? ""
                chipColour: chip.modelData.colour ?? null
                iconSource: dropdown.showItemIcons && typeof chip.modelData.leadingVisual === "string"
                            ? ImagesPath.url(chip.modelData.leadingVisual) : ""
                removable: dropdown.isEnabled
                onRemoveClicked: {
                    chosen.removeValue(chip.modelData.value)
                    dropdown.edited()
                }
            }
        }
        KitArrow {
            id: arrow
            size: Scaled.r(30)
        }

        Popup {
            id: menu
            objectName: "multiMenu"
            y: field.height + Scaled.h(2)
            width: field.width
            height: Math.min(dropdown.menuMaxHeight, search.height + rows.count * dropdown.rowHeight)
            padding: 0
            dim: false
            background: Rectangle {
                radius: 8
                color: AppTheme.colors.surfaceContainerHigh
                border.color: AppTheme.components.inputBorder
            }
            Column {
                id: menuColumn
                anchors.fill: parent
                TextField {
                    id: search
                    objectName: "multiSearch"
                    visible: dropdown.isSearchable
                    width: parent.width
                    height: visible ? Scaled.h(46) : 0
                    placeholderText: qsTrId("picker_search_label").arg(dropdown.label)
                    font.pixelSize: Scaled.sp(14)
                    color: AppTheme.textTheme.bodyMedium.color
                    placeholderTextColor: AppTheme.components.inputHint.color
                    inputMethodHints: Qt.ImhNoPredictiveText
                    background: Rectangle {
                        radius: 8
                        color: "transparent"
                        border.color: AppTheme.components.inputBorder
                    }
                }
                ListView {
                    id: rows
                    objectName: "multiRows"
                    width: parent.width
                    height: Math.min(count * dropdown.rowHeight, dropdown.menuMaxHeight - search.height)
                    clip: true
                    model: chosen.matching(dropdown.items, search.text)
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        readonly property bool picked: chosen.entries && chosen.contains(row.modelData)
                        objectName: dropdown.objectName + "Row" + index
                        width: rows.width
                        height: dropdown.rowHeight
                        color: picked ? AppTheme.colors.highlightColor : "transparent"
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: Scaled.w(16)
                            anchors.rightMargin: Scaled.w(16)
                            spacing: Scaled.w(8)
                            CheckBox {
                                visible: dropdown.showCheckBoxes
                                anchors.verticalCenter: parent.verticalCenter
                                checked: row.picked
                                onClicked: { chosen.toggle(row.modelData); dropdown.edited() }
                            }
                            Image {
                                visible: typeof row.modelData.leadingVisual === "string"
                                         && row.modelData.leadingVisual !== ""
                                anchors.verticalCenter: parent.verticalCenter
                                width: Scaled.r(18); height: width
                                source: visible ? ImagesPath.url(row.modelData.leadingVisual) : ""
                                fillMode: Image.PreserveAspectFit
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.label ?? ""
                                elide: Text.ElideRight
                                font.family: AppTheme.fontFamily
                                font.pixelSize: Scaled.sp(dropdown.showCheckBoxes ? 14 : 12)
                                color: AppTheme.textTheme.bodyMedium.color
                            }
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width; height: 1
                            color: AppTheme.colors.dividerColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            z: -1
                            onClicked: { chosen.toggle(row.modelData); dropdown.edited() }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "multiError"
        textFormat: Text.PlainText
        visible: dropdown.errorShown
        text: qsTrId("picker_required_empty").arg(dropdown.label)
        color: AppTheme.palette.requiredMark
        font.pixelSize: Scaled.sp(12)
    }
}
