import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Nothing to list: "not found" under a filter or search, "no message" otherwise.
Item {
    property alias text: label.text

    CustomText {
        id: label
        objectName: "buyersEmptyText"
        anchors.centerIn: parent
        width: parent.width - Scaled.w(24)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: AppTheme.colors.hintColor
        fontSize: Scaled.sp(14)
    }
}
