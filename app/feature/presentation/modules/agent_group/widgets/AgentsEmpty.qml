import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// No agents or no groups: the illustration over "No data yet".
Column {
    id: empty

    property real pictureSize: Scaled.r(200)
    property string picture: "assets/svg/empty_agent.svg"
    property alias textName: label.objectName

    spacing: Scaled.h(10)

    CustomImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: empty.pictureSize
        height: empty.pictureSize
        fillMode: Image.PreserveAspectFit
        source: empty.picture
    }
    CustomText {
        id: label
        objectName: "agentsEmptyText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("agents_empty")
        fontSize: Scaled.sp(16)
        color: AppTheme.colors.hintColor
    }
}
