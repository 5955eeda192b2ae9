import QtQuick

// Shows its picture, blurred while `isBlur` is set: the picture is drawn into a small texture
// and scaled back up smoothly.
Item {
    id: filter

    property bool isBlur: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    clip: true

    Item {
        id: holder
        objectName: "blurHolder"
        anchors.fill: parent
        layer.enabled: filter.isBlur
        layer.smooth: true
        layer.textureSize.width: Math.max(1, Math.round(filter.width / 4))
        layer.textureSize.height: Math.max(1, Math.round(filter.height / 4))
    }
}
