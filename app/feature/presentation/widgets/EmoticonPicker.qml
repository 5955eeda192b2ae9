import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The kit's emoji picker: a category bar over a grid. A chosen emoji replaces the selection of
// `field` (or goes in at its cursor; a field never focused gets it at the end), moves to the
// front of the recent list, and is announced by emojiSelected.
Rectangle {
    id: picker

    // A TextInput, TextField, TextEdit or TextArea; may be null (then only the signal).
    property Item field: null
    property int columns: 9
    property int category: 0
    // Whether the user ever put a cursor in the field.
    property bool fieldTouched: field !== null && field.activeFocus

    signal emojiSelected(string emoji)

    readonly property color accent: AppTheme.colors.primary
    readonly property real cellSize: width / columns
    readonly property var shown: category === 0 ? EmojiRecents.items : EmojiCatalog.emojis(category)

    implicitWidth: Scaled.r(24) * columns
    implicitHeight: Scaled.h(46) + Scaled.r(24) * 6
    color: AppTheme.components.dialogBackground.a > 0 ? AppTheme.components.dialogBackground : AppTheme.colors.cardColor

    Connections {
        target: picker.field
        ignoreUnknownSignals: true
        function onActiveFocusChanged() { if (picker.field.activeFocus) picker.fieldTouched = true }
    }

    function choose(emoji: string) {
        EmojiFieldEditor.insert(field, fieldTouched, emoji)
        EmojiRecents.add(emoji)
        emojiSelected(emoji)
    }

    Row {
        id: tabs
        objectName: "emojiTabs"
        width: parent.width
        height: Scaled.h(46)

        Repeater {
            model: EmojiCatalog.categoryCount
            onItemAdded: (index, item) => {
                const tab = item as EmojiTab
                tab.width = Qt.binding(() => tabs.width / EmojiCatalog.categoryCount)
                tab.height = Qt.binding(() => tabs.height)
                tab.selected = Qt.binding(() => picker.category === index)
                tab.chosen.connect(category => picker.category = category)
            }
            delegate: EmojiTab {}
        }
    }

    Rectangle {
        objectName: "emojiTabIndicator"
        y: tabs.height - height
        width: tabs.width / EmojiCatalog.categoryCount
        height: Scaled.h(2)
        x: width * picker.category
        color: picker.accent
        Behavior on x { NumberAnimation { duration: 300 } }
    }

    Flickable {
        id: grid
        objectName: "emojiGrid"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: cells.height
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: cells
            width: grid.width

            Repeater {
                model: picker.shown
                onItemAdded: (index, item) => {
                    const cell = item as EmojiCell
                    cell.size = Qt.binding(() => picker.cellSize)
                    cell.chosen.connect(picker.choose)
                }
                delegate: EmojiCell {}
            }
        }
    }

    Text {
        objectName: "emojiNoRecents"
        textFormat: Text.PlainText
        anchors.centerIn: grid
        visible: picker.category === 0 && EmojiRecents.items.length === 0
        text: qsTrId("emoji_no_recents")
        font.pixelSize: Scaled.sp(16)
        color: ColorConstants.colorPrimaryGreyText
    }
}
