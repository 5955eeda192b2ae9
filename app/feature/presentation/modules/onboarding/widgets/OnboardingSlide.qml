import QtQuick
import Pelnari.Core

// One phone slide: its picture when it has one, its title (24 on the first slide, 16 on the
// others) and its subtitle.
Item {
    id: slide

    property bool first: false
    property string title: ""
    property string subtitle: ""
    property string image: ""

    OnboardingCard {
        anchors.centerIn: parent
        width: parent.width
        spacing: Scaled.h(12)
        title: slide.title
        subtitle: slide.subtitle
        image: slide.image
        imageSize: Scaled.r(180)
        titleSize: slide.first ? Scaled.sp(24) : Scaled.sp(16)
        titleWeight: Font.DemiBold
        titleColor: AppTheme.textTheme.titleMedium.color
        subtitleColor: slide.first ? AppTheme.textTheme.bodyMedium.color : AppTheme.palette.quietGrey
        subtitleWrap: Text.WordWrap
    }
}
