pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core

// The user menu's entries: its own first one, then the guide, the settings and sign-out. Each
// is named `prefix` and its part ("avatarMenuGuide") and reports its part when chosen;
// sign-out is dimmed and off while `signOutEnabled` is not.
Repeater {
    id: entries

    required property string prefix
    // { part, text, icon } of the first entry.
    required property var first
    required property real rowWidth
    property real rowHeight: Scaled.h(38)
    property bool signOutEnabled: true

    signal chosen(string part)

    model: [
        entries.first,
        { part: "Guide", text: qsTrId("home_guide"), icon: "assets/svg/menu_tutorial_chat.svg" },
        { part: "Settings", text: qsTrId("home_settings"),
          icon: "assets/images/management-outlined_uselected.svg" },
        { part: "Logout", text: qsTrId("home_logout"), icon: "assets/svg/menu_logout.svg" }
    ]
    AvatarMenuEntry {
        id: entry
        required property var modelData
        objectName: entries.prefix + entry.modelData.part
        width: entries.rowWidth
        height: entries.rowHeight
        enabled: entry.modelData.part !== "Logout" || entries.signOutEnabled
        opacity: entry.enabled ? 1 : 0.4
        text: entry.modelData.text
        icon: ImagesPath.url(entry.modelData.icon)
        onChosen: entries.chosen(entry.modelData.part)
    }
}
