import QtQuick
import Pelnari.Core

// The card of a sign-in form: its items in a column centred `inset` from the sides and
// `verticalInset` from the top and bottom; outlined on the light theme unless `outlined` is off.
Rectangle {
    id: card

    property real inset: Scaled.w(24)
    property real verticalInset: Scaled.h(24)
    property bool outlined: true
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * verticalInset
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.width: outlined && !AppTheme.dark ? 1 : 0
    border.color: AppTheme.palette.cardBorder

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * card.inset
        spacing: Scaled.h(12)
    }
}
