pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The desktop "Edit Profile" area: a menu of "General Information" and "Password" and the
// chosen page beside it. Each switch builds the other page anew, dropping unsaved input.
Item {
    id: screen
    objectName: "editProfileMenuScreen"

    property int selected: 0

    signal back()
    signal profileSaved()

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(50)
        anchors.topMargin: Scaled.h(16)
        anchors.rightMargin: Scaled.w(16)
        anchors.bottomMargin: Scaled.h(16)
        radius: Scaled.r(12)
        color: AppTheme.colors.cardColor
        border.width: AppTheme.dark ? 0 : 1
        border.color: AppTheme.palette.cardBorder

        Column {
            id: menu
            x: Scaled.w(16)
            y: Scaled.h(24)
            width: screen.width * 0.2
            spacing: Scaled.h(8)

            CustomText {
                width: parent.width
                bottomPadding: Scaled.h(8)
                text: qsTrId("account_edit_profile")
                fontSize: Scaled.sp(20)
                font.bold: true
            }
            Repeater {
                model: [
                    { name: "menuGeneralInformation", text: qsTrId("account_general_information") },
                    { name: "menuPassword", text: qsTrId("account_password") }
                ]
                delegate: Rectangle {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    width: menu.width
                    height: Scaled.h(40)
                    radius: Scaled.r(8)
                    color: screen.selected === index ? AppTheme.palette.primaryTint : "transparent"
                    CustomText {
                        anchors.fill: parent
                        anchors.leftMargin: Scaled.w(12)
                        anchors.rightMargin: Scaled.w(12)
                        verticalAlignment: Text.AlignVCenter
                        text: entry.modelData.text
                        fontSize: Scaled.sp(14)
                        font.weight: screen.selected === entry.index ? Font.DemiBold : Font.Normal
                    }
                    TapHandler { onTapped: screen.selected = entry.index }
                }
            }
        }

        Loader {
            id: content
            objectName: "editProfileMenuContent"
            anchors.left: menu.right
            anchors.leftMargin: Scaled.w(16)
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            source: screen.selected === 0 ? Qt.resolvedUrl("EditProfilePage.qml")
                                          : Qt.resolvedUrl("ChangePasswordPage.qml")
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onBack() { screen.back() }
            function onSaved() { screen.profileSaved() }
        }
    }
}
