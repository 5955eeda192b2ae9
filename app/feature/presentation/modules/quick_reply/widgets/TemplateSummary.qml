import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A template's name in bold on one line and, under it, its message in grey on at most
// `contentLines` lines.
Column {
    id: summary

    property var quickReply
    property int contentLines: 2
    property alias contentName: content.objectName

    spacing: Scaled.h(6)

    CustomText {
        width: parent.width
        maxLines: 1
        text: summary.quickReply.templateName
        font.weight: Font.Bold
    }
    CustomText {
        id: content
        width: parent.width
        text: summary.quickReply.content
        wrapMode: Text.Wrap
        maxLines: summary.contentLines
        color: ColorConstants.colorPrimaryGreyText
        fontSize: Scaled.sp(13)
    }
}
