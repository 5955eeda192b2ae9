import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home

// The phone module sheet: one round tile per allowed module, by the flags; 300 high for roles
// 1 to 3, 180 for others. Choosing a tile reports its entry, then closes the sheet; a reload
// of failed flags is asked of the frame.
Popup {
    id: sheet
    objectName: "menuMainSheet"

    property featuresFlagState flags
    property int roleId: 0
    readonly property var entries: flags.mobileMenus

    signal chosen(int entry)
    signal reload()

    Connections {
        target: MenuSheetChoice
        function onChosen(entry) { sheet.chosen(entry); sheet.close() }
    }

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    width: LayoutScale.windowWidth
    height: Scaled.h(roleId >= 1 && roleId <= 3 ? 300 : 180)
    x: 0
    y: LayoutScale.windowHeight - height
    padding: Scaled.w(16)
    background: Rectangle {
        radius: Scaled.r(20)
        color: AppTheme.components.bottomSheetBackground
    }

    Item {
        anchors.fill: parent

        Item {
            id: head
            width: parent.width
            height: Scaled.h(50)
            CloseCrossButton {
                objectName: "menuMainClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                drawn: true
                width: Scaled.r(20)
                onTap: sheet.close()
            }
        }

        Item {
            anchors.top: head.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            MenuFeatureFailedContent {
                anchors.fill: parent
                visible: sheet.flags.failed
                message: sheet.flags.message
                onReload: sheet.reload()
            }
            CustomText {
                objectName: "menuMainUnavailable"
                anchors.centerIn: parent
                visible: sheet.flags.hasData && sheet.entries.length === 0
                text: qsTrId("home_feature_unavailable")
                color: AppTheme.colors.primary
            }
            Flow {
                width: parent.width
                visible: sheet.flags.hasData
                spacing: Scaled.w(20)
                Repeater {
                    model: sheet.entries
                    Column {
                        id: tile
                        required property int index
                        required property int modelData
                        objectName: "menuMainTile" + index
                        width: parent ? Math.min(LayoutScale.windowWidth / 4, (parent.width - 2 * Scaled.w(20)) / 3) : 0
                        spacing: Scaled.h(8)
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Scaled.r(60)
                            height: width
                            radius: width / 2
                            color: AppTheme.colors.onPrimary
                            TintedImage {
                                anchors.centerIn: parent
                                width: Scaled.r(30)
                                height: width
                                picture: ImagesPath.url(MenuEntries.mobileIcon(tile.modelData))
                                tint: AppTheme.colors.iconColor
                            }
                            BetaTag {
                                anchors.right: parent.right
                                anchors.top: parent.top
                                visible: MenuEntries.beta(tile.modelData, true)
                            }
                        }
                        CustomText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            maxLines: 2
                            fontSize: Scaled.sp(12)
                            text: MenuEntries.mobileTitle(tile.modelData)
                        }
                        TapHandler { onTapped: MenuSheetChoice.choose(tile.modelData) }
                    }
                }
            }
        }
    }
}
