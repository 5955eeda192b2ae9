import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A wide panel's heading: the bold title and, while `hintShown`, a grey hint of up to two
// lines under it.
Column {
    property alias title: titleText.text
    property alias titleName: titleText.objectName
    property alias hint: hintText.text
    property alias hintName: hintText.objectName
    property alias hintShown: hintText.visible

    spacing: Scaled.h(4)

    CustomText {
        id: titleText
        fontSize: Scaled.sp(20)
        font.weight: Font.Bold
    }
    CustomText {
        id: hintText
        width: parent.width
        maxLines: 2
        color: ColorConstants.colorPrimaryGreyText
        fontSize: Scaled.sp(13)
    }
}
