pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pelnari.SubMenu

// The settings, phone: the app bar "Settings" above the menu list; an entry opens its page on
// top, whose back arrow returns to the list (the stack never holds more than that page).
Item {
    id: screen
    objectName: "settingsMobileScreen"

    property SettingsCubit settings: null

    readonly property var pages: ["SettingChatPage.qml", "SettingRingtonePage.qml",
                                  "SettingThemePage.qml", "SettingEnvironmentPage.qml"]

    signal closeRequested()

    SettingsPhoneScreen {
        anchors.fill: parent
        visible: stack.depth === 0
        title: qsTrId("settings_title")
        inset: 0
        onLeave: screen.closeRequested()

        Column {
            width: parent.width
            Repeater {
                model: SettingsMenu.shownEntries()
                SettingItem {
                    required property int modelData
                    objectName: "settingItem" + modelData
                    width: parent.width
                    entry: modelData
                    mobile: true
                    onTapped: (entry) => stack.push(Qt.resolvedUrl(screen.pages[entry]), { settings: screen.settings })
                }
            }
        }
    }

    T.StackView {
        id: stack
        objectName: "settingsStack"
        anchors.fill: parent
        visible: depth > 0
    }
    Connections {
        target: stack.currentItem
        ignoreUnknownSignals: true
        function onLeave() { stack.clear() }
    }
}
