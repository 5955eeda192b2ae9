import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// No agents: the illustration over "No data yet".
Column {
    id: empty

    property real pictureSize: Scaled.r(200)

    spacing: Scaled.h(10)

    CustomImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: empty.pictureSize
        height: empty.pictureSize
        fillMode: Image.PreserveAspectFit
        source: "assets/svg/empty_agent.svg"
    }
    CustomText {
        objectName: "agentsEmptyText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("agents_empty")
        fontSize: Scaled.sp(16)
        color: AppTheme.colors.hintColor
    }
}
