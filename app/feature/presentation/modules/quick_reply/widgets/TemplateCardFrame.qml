import QtQuick
import Pelnari.Core

// The frame of a template's card, on the wide grid and on the phone list, over the list row
// it shows: the template, its author and whether it may be deleted.
Rectangle {
    id: card

    required property int index
    required property var modelData
    required property bool canDelete
    required property var createdBy
    readonly property var quickReply: card.modelData
    readonly property bool deletable: card.canDelete
    readonly property string author: card.createdBy ?? ""

    signal editRequested()
    signal deleteRequested()

    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.width: 1
    border.color: ColorConstants.colorPrimaryBorder
}
