import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Opens the filter panel in place of the list; the icon takes the primary colour while a
// status, store, tag or sentiment filter is set.
SquareIconButton {
    id: button

    readonly property bool filterActive: BuyersCubit.state.filterActive

    width: Scaled.r(28)
    height: width
    radius: 8
    color: AppTheme.components.inputFill
    border.color: AppTheme.components.inputBorder.a > 0 ? AppTheme.components.inputBorder : AppTheme.palette.plainGrey
    border.width: AppTheme.dark ? 0.3 : 1
    icon: ImagesPath.url("assets/svg/mi_filter.svg")
    tint: filterActive ? AppTheme.colors.primary : AppTheme.colors.iconColor
    iconSize: Scaled.r(18)
    onTap: ChatActionCubit.changeChatActionTo(ChatActionCubit.FilterDefault)

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 400
    ToolTip.text: qsTrId("filter_title")
}
