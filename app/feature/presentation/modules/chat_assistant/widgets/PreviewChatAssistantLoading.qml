pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The assistant detail while it loads: shimmering bars in the shape of its sections, under
// the section headings on wide layouts.
Flickable {
    id: loading
    objectName: "chatAssistantDetailLoading"

    property bool mobile: false

    clip: true
    contentHeight: (mobile ? phoneBars.implicitHeight : wideBars.implicitHeight) + Scaled.h(24)
    ScrollBar.vertical: CustomScrollbar {}

    component Bar: CustomShimmer {
        radius: Scaled.r(8)
    }
    component Chips: Row {
        id: chips
        property int count: 3
        height: Scaled.h(40)
        spacing: Scaled.w(8)
        Repeater {
            model: chips.count
            Bar {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.w(100)
                height: Scaled.h(30)
            }
        }
    }
    component Pair: Column {
        id: pair
        property real valueWidth: 0
        spacing: Scaled.h(6)
        Bar { width: Scaled.w(100); height: Scaled.h(14) }
        Bar { width: pair.valueWidth; height: Scaled.h(14) }
    }

    Column {
        id: phoneBars
        visible: loading.mobile
        x: Scaled.w(16)
        y: Scaled.h(16)
        width: loading.width - 2 * x
        spacing: Scaled.h(12)
        Bar { width: Scaled.w(100); height: Scaled.h(14) }
        Bar { width: phoneBars.width; height: Scaled.h(14) }
        Row {
            spacing: Scaled.w(8)
            Bar { width: Scaled.w(100); height: Scaled.h(24) }
            Bar { width: Scaled.w(100); height: Scaled.h(24) }
        }
        Pair { valueWidth: Scaled.w(200) }
        Pair { valueWidth: Scaled.w(150) }
        Pair { valueWidth: phoneBars.width }
        Row {
            width: phoneBars.width
            spacing: Scaled.w(8)
            Bar { width: Scaled.r(20); height: Scaled.r(20) }
            Bar { width: phoneBars.width - Scaled.r(20) - Scaled.w(8); height: Scaled.r(20) }
        }
    }

    Column {
        id: wideBars
        visible: !loading.mobile
        width: loading.width
        spacing: Scaled.h(10)
        PartAddAssistantHeader { text: qsTrId("assistant_name") }
        Bar { width: Scaled.w(100); height: Scaled.h(20) }
        Chips {}
        PartAddAssistantHeader { text: qsTrId("assistant_store") }
        Chips {}
        PartAddAssistantHeader { text: qsTrId("assistant_form_fallback") }
        Chips { count: 2 }
        Repeater {
            model: [qsTrId("assistant_instruction"), qsTrId("assistant_shipping_rules"), "Chart"]
            Column {
                id: block
                required property string modelData
                width: wideBars.width
                spacing: Scaled.h(10)
                PartAddAssistantHeader { text: block.modelData }
                Bar { width: block.width; height: Scaled.h(20) }
                Bar { width: Math.min(Scaled.w(300), block.width); height: Scaled.h(20) }
            }
        }
    }
}
