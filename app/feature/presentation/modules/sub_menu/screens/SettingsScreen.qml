pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The settings, desktop: on a card, the title and the menu in a column a fifth of the width,
// the selected entry's page filling the rest. Choosing another entry closes the page shown
// before; the selection starts at "Message" each time the settings open.
Item {
    id: screen
    objectName: "settingsScreen"

    property SettingsCubit settings: null
    property int selected: 0

    readonly property var pages: ["SettingChatPage.qml", "SettingRingtonePage.qml",
                                  "SettingThemePage.qml", "SettingEnvironmentPage.qml"]

    signal returnRequested()

    CardBackground {
        anchors.fill: parent
        anchors.margins: Scaled.r(12)

        Item {
            id: menu
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: Math.max(Scaled.w(180), screen.width * 0.2)

            CustomText {
                id: title
                objectName: "settingsTitle"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Scaled.r(16)
                text: qsTrId("settings_title")
                fontSize: Scaled.sp(20)
                font.weight: Font.Bold
            }
            ListView {
                objectName: "settingsMenu"
                anchors.top: title.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Scaled.r(16)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: SettingsMenu.shownEntries()
                delegate: SettingItem {
                    required property int modelData
                    objectName: "settingItem" + modelData
                    width: ListView.view.width
                    entry: modelData
                    selected: screen.selected
                    onTapped: (entry) => screen.selected = entry
                }
            }
        }
        Rectangle {
            id: line
            anchors.left: menu.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: AppTheme.colors.dividerColor
        }
        Loader {
            id: content
            objectName: "settingsContent"
            anchors.left: line.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
    }
    // The page shown before goes with its pending work.
    onSelectedChanged: content.setSource(Qt.resolvedUrl(pages[selected]), { settings: screen.settings })
    Component.onCompleted: content.setSource(Qt.resolvedUrl(pages[selected]), { settings: screen.settings })
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onLeave() { screen.returnRequested() }
    }
}
