import QtQuick
import Pelnari.Core

// The frame of every gallery page: the theme's background and a padded area.
Rectangle {
    id: page
    default property alias content: area.data
    color: AppTheme.colors.scaffoldBackgroundColor

    Item {
        id: area
        anchors.fill: parent
        anchors.margins: Scaled.w(24)
    }
}
