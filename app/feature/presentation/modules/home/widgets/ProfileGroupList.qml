import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The user's groups: the first three as chips, then "+N" for the rest, whose tooltip lists
// every group; "Don't have a group" without any.
Row {
    id: list

    property var groups: []
    readonly property int hidden: Math.max(0, groups.length - 3)

    spacing: Scaled.w(4)

    TintedImage {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(10)
        height: width
        picture: ImagesPath.url("assets/svg/ic_user.svg")
        tint: AppTheme.colors.iconColor
    }
    CustomText {
        objectName: "profileNoGroup"
        visible: list.groups.length === 0
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("home_no_group")
        fontSize: Scaled.sp(10)
    }
    Flow {
        width: list.width > 0 ? list.width - Scaled.r(10) - list.spacing : implicitWidth
        spacing: Scaled.w(4)
        Repeater {
            model: list.groups.slice(0, 3)
            Rectangle {
                required property int index
                required property string modelData
                objectName: "profileGroupChip" + index
                width: Math.min(chipText.implicitWidth + Scaled.w(8), Scaled.w(90))
                height: chipText.implicitHeight + Scaled.h(2)
                radius: Scaled.r(4)
                color: AppTheme.colors.primary
                CustomText {
                    id: chipText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, Scaled.w(82))
                    text: parent.modelData
                    fontSize: Scaled.sp(8)
                    color: AppTheme.palette.onFill
                }
            }
        }
        Rectangle {
            objectName: "profileGroupMore"
            visible: list.hidden > 0
            width: moreText.implicitWidth + Scaled.w(8)
            height: moreText.implicitHeight + Scaled.h(2)
            radius: Scaled.r(4)
            color: AppTheme.colors.primary
            CustomText {
                id: moreText
                objectName: "profileGroupMoreText"
                anchors.centerIn: parent
                text: "+" + list.hidden
                fontSize: Scaled.sp(8)
                color: AppTheme.palette.onFill
            }
            TapHandler { onTapped: allGroups.visible = !allGroups.visible }
            ToolTip {
                id: allGroups
                objectName: "profileGroupTooltip"
                text: list.groups.join("\n")
                font.pixelSize: Scaled.sp(10)
                background: Rectangle {
                    radius: Scaled.r(6)
                    color: AppTheme.colors.primaryContainer
                }
            }
        }
    }
}
