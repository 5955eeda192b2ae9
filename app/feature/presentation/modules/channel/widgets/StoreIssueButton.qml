import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The troubled stores' count behind a red warning sign; a tap filters to them.
Rectangle {
    id: button

    property int count: 0
    signal tap()

    implicitWidth: row.implicitWidth + 2 * Scaled.w(12)
    implicitHeight: Scaled.h(36)
    radius: height / 2
    color: AppTheme.palette.errorFaint
    border.width: 1
    border.color: AppTheme.palette.errorOnLight
    Behavior on implicitWidth { NumberAnimation { duration: 500 } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Scaled.w(6)
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: width
            sourceSize.width: width * 2
            source: ImagesPath.url("assets/svg/fe_warning.svg")
        }
        CustomText {
            objectName: "storeIssueCount"
            anchors.verticalCenter: parent.verticalCenter
            text: button.count
            color: AppTheme.palette.errorOnLight
            font.weight: Font.Bold
        }
    }

    TapHandler { onTapped: button.tap() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
