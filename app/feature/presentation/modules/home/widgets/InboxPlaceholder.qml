import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stands where the inbox page goes.
Item {
    objectName: "chatPagePlaceholder"

    CustomText {
        anchors.centerIn: parent
        text: qsTrId("home_inbox")
        fontSize: Scaled.sp(18)
        color: AppTheme.colors.hintColor
    }
}
