import QtQuick
import Pelnari.Chat

// The shortcut picker over the bottom of the thread while the composer's controller has it
// open. The picker (the layout's: desktop or phone) follows the composer text; a picked quick
// reply and a close go back to the controller.
Loader {
    id: slot

    required property CenterChatController controller
    property bool ready: true

    active: slot.ready && slot.controller !== null && slot.controller.shortcutMenuOpen

    Binding {
        target: slot.item
        property: "composerText"
        value: slot.controller ? slot.controller.composerText : ""
        when: slot.item !== null
    }
    Connections {
        target: slot.item
        ignoreUnknownSignals: true
        function onPick(shortcut: var) {
            slot.controller.onSelectShortcut(shortcut.content ?? "", shortcut.images ?? "")
        }
        function onClose() { slot.controller.closeMenu() }
    }
}
