pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The field and in-place list that both in-place multi-select pickers share. `items`: a list
// of {key, entry}; `entryName` and `entryIcon` say how an entry shows. The caller owns the
// open state: a tap on the field only asks for the other state through `openRequested`.
Column {
    id: picker

    property var items: []
    property var selectedItems: []
    property string hint: ""
    property real fieldHeight: Scaled.h(44)
    property bool isOpen: false
    property bool withIcons: false
    property real chipFontSize: Scaled.sp(12)
    property real gapBelow: Scaled.h(8)
    readonly property alias chosenKeys: chosen.keys
    signal openRequested(bool isOpen)
    signal keysEdited(var keys)

    function entryName(entry: var): string {
        return withIcons ? (entry?.name ?? "") : (entry ?? "")
    }
    function entryIcon(entry: var): string {
        return withIcons ? (entry?.icon ?? "") : ""
    }
    // A tap anywhere on the field, the chips' row included, asks for the other state.
    function fieldTapped() {
        field.forceActiveFocus()
        picker.openRequested(!picker.isOpen)
    }

    spacing: gapBelow

    KeySelection {
        id: chosen
        Component.onCompleted: adopt(picker.selectedItems)
    }

    Rectangle {
        id: field
        objectName: "inPlaceField"
        width: picker.width
        height: picker.fieldHeight
        radius: Scaled.r(8)
        color: AppTheme.components.inputFill
        border.color: AppTheme.components.inputBorder
        border.width: AppTheme.dark ? 0.3 : 1

        MouseArea {
            anchors.fill: parent
            onClicked: picker.fieldTapped()
        }
        Text {
            objectName: "inPlaceHint"
            textFormat: Text.PlainText
            visible: chosen.keys.length === 0
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            text: picker.hint
            font.family: AppTheme.fontFamily
            font.pixelSize: AppTheme.components.inputHint.size
            color: AppTheme.components.inputHint.color
        }
        ListView {
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.leftMargin: Scaled.w(10)
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: Scaled.h(6)
            anchors.bottomMargin: Scaled.h(6)
            orientation: ListView.Horizontal
            clip: true
            spacing: Scaled.w(10)
            model: chosen.entries
            // The row would take the press from the field below it; a chip's remove button
            // still keeps its own, and a drag still scrolls the row.
            TapHandler { onTapped: picker.fieldTapped() }
            delegate: KitChip {
                id: chip
                required property var modelData
                required property int index
                objectName: "inPlaceChip" + index
                height: ListView.view ? ListView.view.height : implicitHeight
                maxWidth: Scaled.w(200)
                text: picker.entryName(chip.modelData)
                iconSource: picker.entryIcon(chip.modelData) !== ""
                            ? ImagesPath.url(picker.entryIcon(chip.modelData)) : ""
                fontSize: picker.chipFontSize
                onRemoveClicked: {
                    chosen.removeAt(chip.index)
                    picker.keysEdited(chosen.keys)
                }
            }
        }
        KitArrow {
            id: arrow
            size: Scaled.r(30)
        }
    }

    Rectangle {
        objectName: "inPlaceList"
        visible: picker.isOpen
        width: picker.width
        height: picker.items.length === 0 ? Scaled.h(50)
                                          : Math.min(Scaled.h(150), picker.items.length * Scaled.h(36))
        radius: Scaled.r(8)
        color: AppTheme.colors.surfaceContainerHigh
        border.color: AppTheme.components.inputBorder
        clip: true

        Text {
            objectName: "inPlaceEmpty"
            textFormat: Text.PlainText
            visible: picker.items.length === 0
            anchors.centerIn: parent
            text: qsTrId("picker_data_not_available")
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
            color: AppTheme.palette.neutralGrey
        }
        ListView {
            id: list
            objectName: "inPlaceRows"
            anchors.fill: parent
            model: picker.items
            // Says that more rows lie below the ones in view.
            ScrollBar.vertical: CustomScrollbar { objectName: "inPlaceScrollBar" }
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool picked: chosen.keys.indexOf(row.modelData.key) >= 0
                objectName: "inPlaceRow" + index
                width: list.width
                height: Scaled.h(36)
                color: picked ? AppTheme.colors.highlightColor : AppTheme.colors.surfaceContainerHigh
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: Scaled.w(16)
                    anchors.rightMargin: Scaled.w(16)
                    spacing: Scaled.w(10)
                    Image {
                        visible: picker.entryIcon(row.modelData.entry) !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: Scaled.r(18); height: width
                        source: visible ? ImagesPath.url(picker.entryIcon(row.modelData.entry)) : ""
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - Scaled.w(30)
                        text: picker.withIcons ? (row.modelData.entry?.name ?? "-")
                                               : (row.modelData.entry ?? "")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: AppTheme.fontFamily
                        font.pixelSize: Scaled.sp(14)
                        color: AppTheme.textTheme.bodyMedium.color
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        chosen.toggle(row.modelData.key, row.modelData.entry)
                        picker.keysEdited(chosen.keys)
                    }
                }
            }
        }
    }
}
