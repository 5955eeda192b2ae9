import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A panel the left column shows in place of the list (the filter, the saved views, the view
// form): a card whose title and close icon scroll with its fields, over its buttons.
Rectangle {
    id: frame

    required property string title
    required property string closeName
    // The fields' spacing, and their inset from the card's sides.
    property real spacing: Scaled.h(12)
    property real inset: 0
    property alias titleName: titleText.objectName
    property alias interactive: flick.interactive
    readonly property real fieldWidth: column.width
    // The fields, below the title.
    default property alias fields: column.data
    // The buttons at the bottom, one above the other.
    property alias buttons: buttonColumn.data

    signal closeClicked()

    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    Flickable {
        id: flick
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttonColumn.top
        anchors.margins: Scaled.r(12)
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: frame.inset
            width: parent.width - 2 * frame.inset
            spacing: frame.spacing

            Item {
                width: parent.width
                height: Scaled.h(28)
                CustomText {
                    id: titleText
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.title
                    fontSize: Scaled.sp(16)
                    font.weight: Font.DemiBold
                }
                CloseCrossButton {
                    objectName: frame.closeName
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(28)
                    radius: width / 2
                    tint: AppTheme.colors.iconColor
                    onTap: frame.closeClicked()
                }
            }
        }
    }

    Column {
        id: buttonColumn
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(12)
        spacing: Scaled.h(8)
    }
}
