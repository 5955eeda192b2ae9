import QtQuick
import Pelnari.Chat

// The page of one attachment tab: made the first time its tab shows, then kept, shown only
// while its tab is the selected one.
Loader {
    id: slot
    objectName: "attachmentPage" + tab

    // The marketplace's tab rules, null until given.
    required property AttachmentTabs tabs
    required property int tab
    readonly property bool selected: tabs !== null && tabs.current === tab
    property bool shown: false

    visible: selected
    active: shown && tabs !== null && tabs.tabCount > tab
    onSelectedChanged: if (selected) shown = true
    Component.onCompleted: shown = selected
}
