import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A picker row of the group form: the phone's label over the picker, which is made once when
// its list is `ready` and keeps its choice whatever the holder does afterwards. Until then a
// placeholder stands in its place while `waiting`, and Reload while `failed`.
AgentFormRow {
    id: row

    property bool ready: false
    property bool waiting: false
    property bool failed: false
    property alias waitingName: placeholder.objectName
    property alias retryName: retry.objectName
    property Component picker
    readonly property Item pickerItem: made.item as Item

    signal retryTapped()

    Column {
        width: parent.width
        spacing: Scaled.h(4)
        KitFieldLabel { text: row.mobile ? row.label : "" }
        CustomShimmer {
            id: placeholder
            width: parent.width
            height: Scaled.h(40)
            radius: Scaled.r(8)
            visible: row.waiting
        }
        CustomButton {
            id: retry
            width: parent.width
            height: Scaled.h(40)
            visible: row.failed
            buttonType: CustomButton.Outline
            title: qsTrId("kit_reload")
            onTap: row.retryTapped()
        }
        Loader {
            id: made
            active: row.ready
            sourceComponent: row.picker
        }
    }
}
