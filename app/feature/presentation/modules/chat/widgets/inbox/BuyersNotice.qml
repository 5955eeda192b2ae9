import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A text in the conversation list's place, centred: why there is nothing to list.
Item {
    property alias text: label.text
    property alias textName: label.objectName

    CustomText {
        id: label
        anchors.centerIn: parent
        width: parent.width - Scaled.w(24)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: AppTheme.colors.hintColor
        fontSize: Scaled.sp(14)
    }
}
