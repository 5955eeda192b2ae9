import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An agent's groups: nothing, the one group's name, or their number in violet with every
// name in a tooltip.
Item {
    id: groups

    property string label: ""
    property var names: []

    implicitWidth: single.visible ? single.implicitWidth : tip.implicitWidth
    implicitHeight: Scaled.h(24)

    CustomText {
        id: single
        objectName: "agentGroupName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, groups.width)
        visible: groups.names.length === 1
        text: groups.label
        maxLines: 1
        elide: Text.ElideRight
        fontSize: Scaled.sp(13)
    }
    CountTip {
        id: tip
        objectName: "agentGroupsTip"
        visible: groups.names.length > 1
        items: groups.names.map(name => ({ image: "", text: name }))
        text: groups.label
        countName: "agentGroupCount"
    }
}
