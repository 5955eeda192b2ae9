import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The first page failed: the error text takes the list's place; refresh loads again.
Item {
    property alias text: label.text

    CustomText {
        id: label
        objectName: "buyersErrorText"
        anchors.centerIn: parent
        width: parent.width - Scaled.w(24)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: AppTheme.colors.hintColor
        fontSize: Scaled.sp(14)
    }
}
