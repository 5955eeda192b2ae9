import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The group picker over the nearest GroupsBuyerCubit, which its user provides and loads. It
// shows the given group as it is; until the list is in, a shimmering bar.
Item {
    id: picker

    property var selectedGroupId: null
    property real margin: 0
    property bool required: false
    readonly property bool loaded: GroupsBuyerCubit.state.hasData
    readonly property var items: loaded ? AssignChoice.groupItems(GroupsBuyerCubit.state) : []

    signal picked(string key)

    implicitHeight: (loaded ? dropdown.implicitHeight : Scaled.h(36)) + 2 * margin

    CustomDropdownWidget {
        id: dropdown
        objectName: "groupBuyerDropdown"
        y: picker.margin
        width: parent.width
        visible: picker.loaded
        items: picker.items
        value: picker.selectedGroupId ?? ""
        label: qsTrId("assign_dialog_group")
        hint: qsTrId("assign_dialog_group_hint")
        validationMessage: qsTrId("assign_dialog_pick_item")
        isRequired: picker.required
        fieldHeight: Scaled.h(40)
        onPicked: key => picker.picked(key)
    }
    CustomShimmer {
        objectName: "groupBuyerShimmer"
        y: picker.margin
        width: parent.width
        height: Scaled.h(36)
        radius: Scaled.r(10)
        visible: !picker.loaded
    }
}
