import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// No store to show: the empty picture with "no channel data yet".
AppContentEmpty {
    objectName: "channelsEmpty"
    image: ImagesPath.url("assets/svg/img_null_reply.svg")
    text: qsTrId("channel_empty")
}
