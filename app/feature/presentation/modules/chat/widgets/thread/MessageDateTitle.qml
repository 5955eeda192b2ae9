import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The day title between groups of messages: "Today", "Yesterday" or the date (dd-MM-yyyy).
Item {
    id: title

    // The row's date and how it reads (0 the date, 1 today, 2 yesterday).
    required property string dateText
    required property int label
    // The chip's colour; the theme's when unset.
    property color background: "transparent"

    implicitHeight: chip.height + Scaled.h(16)

    Rectangle {
        id: chip
        anchors.centerIn: parent
        width: titleText.implicitWidth + Scaled.w(16)
        height: titleText.implicitHeight + Scaled.h(6)
        radius: Scaled.r(6)
        color: title.background.a > 0 ? title.background
             : LayoutScale.isMobile ? AppTheme.colors.scaffoldBackgroundColor
             : AppTheme.colors.primaryContainer.a > 0 ? AppTheme.colors.primaryContainer
             : AppTheme.colors.primaryColor

        CustomText {
            id: titleText
            objectName: "messageDateTitleText"
            anchors.centerIn: parent
            fontSize: Scaled.sp(10)
            color: AppTheme.textTheme.bodyMedium.color
            text: title.label === 1 ? qsTrId("thread_today")
                : title.label === 2 ? qsTrId("thread_yesterday")
                : title.dateText
        }
    }
}
