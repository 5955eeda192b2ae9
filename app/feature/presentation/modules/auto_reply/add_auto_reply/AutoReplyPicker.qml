import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The channel or store picker of the forms: the label on phones, the dropdown (a shimmering
// box while its items load) and the error line under it. A key that is not among the items
// shows the hint.
Column {
    id: picker

    property string label: ""
    property string hint: ""
    property var items: []
    property string value: ""
    property bool loading: false
    property string errorText: ""

    signal picked(string key)

    spacing: Scaled.h(4)

    RequiredLabel {
        visible: LayoutScale.isMobile
        text: picker.label
    }
    Item {
        width: picker.width
        height: Scaled.h(36)
        CustomShimmer {
            objectName: picker.objectName + "Loading"
            anchors.fill: parent
            radius: Scaled.r(8)
            visible: picker.loading
        }
        CustomDropdownWidget {
            objectName: picker.objectName + "Dropdown"
            anchors.fill: parent
            visible: !picker.loading
            fieldHeight: Scaled.h(36)
            items: picker.items
            value: picker.value
            hint: picker.hint
            onPicked: key => picker.picked(key)
        }
    }
    FieldError {
        objectName: picker.objectName + "Error"
        text: picker.errorText
    }
}
