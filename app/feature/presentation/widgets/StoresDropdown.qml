pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stores to choose from the connected stores of the nearest ChatChannelsCubit: a skeleton bar
// until they arrive, then a searchable field with marketplace logos. Reports store ids in the
// order chosen. Stores chosen before a reload are kept once, never doubled.
Item {
    id: stores

    property var selectedStoreIds: []
    property bool isRequired: false
    property real menuMaxHeight: Scaled.h(300)
    property real margin: 0
    // Validated whenever the menu opens or closes, when given.
    property var form: null
    signal storesEdited(var storeIds)
    property bool ready: false

    implicitHeight: loader.fieldHeight + 2 * margin

    DropdownSelection { id: chosen }

    // Shows the required message when no store is chosen; false then.
    function validate(): bool {
        return stores.field ? stores.field.validate() : !stores.isRequired
    }
    // The field made from the stores, once they are there.
    property var field: null

    Component.onCompleted: ChatChannelsCubit.getAllChannel(selectedStoreIds)
    Connections {
        target: ChatChannelsCubit
        function onStateChanged() {
            // The chosen stores first, so the new field starts from them.
            if (ChatChannelsCubit.state.hasData)
                chosen.merge(ChatChannelsCubit.state.chosen)
            stores.ready = ChatChannelsCubit.state.hasData
        }
    }

    Rectangle {
        objectName: "storesSkeleton"
        visible: !stores.ready
        anchors.fill: parent
        anchors.margins: stores.margin
        radius: 8
        color: AppTheme.colors.dividerColor
        SequentialAnimation on opacity {
            running: !stores.ready
            loops: Animation.Infinite
            NumberAnimation { to: 0.5; duration: 600 }
            NumberAnimation { to: 1; duration: 600 }
        }
    }
    // Made anew whenever the stores arrive, from the stores chosen so far.
    Repeater {
        id: loader
        readonly property real fieldHeight: count > 0 ? itemAt(0).implicitHeight : Scaled.h(44)
        model: stores.ready ? 1 : 0
        delegate: CustomMultipleDropdown {
            id: storesField
            objectName: "storesField"
            x: stores.margin; y: stores.margin
            width: stores.width - 2 * stores.margin
            items: ChatChannelsCubit.state.options
            selectedItems: chosen.entries
            hint: qsTrId("picker_select_shop")
            label: qsTrId("picker_store")
            isRequired: stores.isRequired
            menuMaxHeight: stores.menuMaxHeight
            showItemIcons: true
            isSearchable: true
            onSelectionEdited: entries => {
                chosen.replace(entries)
                stores.storesEdited(chosen.values)
            }
            Component.onCompleted: stores.field = storesField
            onMenuOpenChanged: {
                if (stores.form)
                    stores.form.validate()
            }
        }
    }
}
