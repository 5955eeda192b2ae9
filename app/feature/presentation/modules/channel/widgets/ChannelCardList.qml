import QtQuick
import Pelnari.Core

// A phone list of channel cards under a bar: the placeholder cards while it loads, the empty
// content when it has none, else the cards.
Item {
    id: cards

    property bool loading: false
    property int count: 0
    property real gap: Scaled.h(12)
    property Component placeholder: null
    readonly property alias view: list

    Loader {
        anchors.top: parent.top
        anchors.topMargin: cards.gap
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: cards.loading
        sourceComponent: cards.placeholder
    }
    ChannelsEmptyContent {
        anchors.fill: parent
        visible: !cards.loading && cards.count === 0
    }
    ListView {
        id: list
        anchors.fill: parent
        anchors.topMargin: cards.gap
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        visible: !cards.loading && cards.count > 0
        clip: true
        spacing: Scaled.h(12)
    }
}
