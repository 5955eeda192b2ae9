import QtQuick
import Pelnari.Widgets

// A responder's marketplace logo, by its channel id; nothing for a channel without one.
CustomImage {
    property var channelId: 0
    readonly property string logo: {
        switch (Number(channelId)) {
        case 4: return "assets/images/ic_lazada.png"
        case 64: return "assets/images/ic_shopee.png"
        case 128: return "assets/images/ic_tokopedia.png"
        case 131076: return "assets/images/ic_tiktok_shop.png"
        default: return ""
        }
    }

    source: logo
}
