import QtQuick
import Pelnari.Widgets

// The category picker, with a placeholder shimmer in its place while the categories load.
Item {
    id: picker

    property bool loading: false
    property alias name: dropdown.objectName
    property alias loadingName: shimmer.objectName
    property alias items: dropdown.items
    property alias value: dropdown.value
    property alias hint: dropdown.hint
    property alias readOnly: dropdown.readOnly
    property alias fieldHeight: dropdown.fieldHeight

    signal picked(string key)

    CustomShimmer {
        id: shimmer
        anchors.fill: parent
        visible: picker.loading
    }
    CustomDropdownWidget {
        id: dropdown
        anchors.fill: parent
        visible: !picker.loading
        onPicked: key => picker.picked(key)
    }
}
