import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The shortcut picker's category filter: a placeholder until the categories are loaded, then
// one entry per category; the category -1 stands for all categories and carries "0".
Item {
    id: dropdown
    objectName: "categoryShortcutDropdown"

    property string value: "0"
    signal changed(string value)

    implicitHeight: Scaled.h(36)

    CustomShimmer {
        anchors.fill: parent
        visible: !ShortcutCategoryCubit.state.hasData
    }
    CustomDropdownWidget {
        objectName: "categoryShortcutField"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: ShortcutCategoryCubit.state.hasData
        fieldHeight: dropdown.implicitHeight
        hint: qsTrId("shortcut_category_hint")
        value: dropdown.value
        items: (ShortcutCategoryCubit.state.categories ?? []).map(category => ({
            key: category.categoryId === -1 ? "0" : String(category.categoryId),
            label: category.categoryName ?? ""
        }))
        onPicked: (key) => dropdown.changed(key)
    }
}
