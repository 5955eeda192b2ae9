import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A tab whose feature the account does not have: the illustration over "Feature not
// available".
Column {
    objectName: "featureNotAvailable"
    spacing: Scaled.h(10)
    topPadding: LayoutScale.windowHeight / 10

    CustomImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Scaled.r(200); height: width
        fillMode: Image.PreserveAspectFit
        source: "assets/svg/img_assignment_rules.svg"
    }
    CustomText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("home_feature_unavailable")
        fontSize: Scaled.sp(18)
        maxLines: 1
    }
}
