import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide filter row of a list: a title, a search text, the list's own pickers (its
// children), then Apply, marked with a tick while a filter is in force, and Reset. Nothing
// typed or picked filters until Apply; both buttons take the focus off the fields first unless
// `keepFocus`.
Row {
    id: bar

    property alias title: heading.text
    property alias titleWeight: heading.font.weight
    readonly property alias titleWidth: heading.width
    readonly property alias searchField: search
    property alias searchText: search.text
    property alias searchName: search.objectName
    property alias searchHint: search.hintText
    property alias searchWidth: search.width
    property alias applyName: apply.objectName
    property alias applyTitle: apply.title
    property alias applyWidth: apply.width
    property alias resetName: reset.objectName
    property alias resetTitle: reset.title
    property alias resetWidth: reset.width
    property real buttonHeight: Scaled.h(40)
    property bool filtered: false
    // The tick before Apply's title rather than after it.
    property bool tickFirst: false
    property bool keepFocus: false
    default property alias pickers: pickers.data

    signal applyTapped()
    signal resetTapped()

    spacing: Scaled.w(12)

    CustomText {
        id: heading
        anchors.verticalCenter: parent.verticalCenter
        font.weight: Font.Bold
    }
    CustomInputTextFieldWidget {
        id: search
        anchors.verticalCenter: parent.verticalCenter
        validate: false
    }
    Row {
        id: pickers
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.spacing
    }
    CustomButton {
        id: apply
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(120)
        height: bar.buttonHeight
        prefixIcon: bar.tickFirst && bar.filtered ? ImagesPath.url("assets/svg/ic_check_chats.svg") : ""
        prefixIconColor: AppTheme.palette.onFill
        suffixIcon: !bar.tickFirst && bar.filtered ? ImagesPath.url("assets/svg/ic_check_chats.svg") : ""
        onTap: {
            if (!bar.keepFocus)
                bar.forceActiveFocus()
            bar.applyTapped()
        }
    }
    CustomButton {
        id: reset
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: bar.buttonHeight
        buttonType: CustomButton.Outline
        onTap: {
            if (!bar.keepFocus)
                bar.forceActiveFocus()
            bar.resetTapped()
        }
    }
}
