/*
 * Maps known channel ids to bundled icon paths. A new marketplace needs its own case here, or its
 * stores get no icon.
 */
#include "feature/domain/entities/store/channel_icon_asset.h"

std::optional<QString> channelIconAsset(std::optional<qint64> channelId) {
    if (!channelId)
        return std::nullopt;
    switch (*channelId) {
    case 4:
        return QStringLiteral("assets/images/ic_lazada.png");
    case 64:
        return QStringLiteral("assets/images/ic_shopee.png");
    case 128:
        return QStringLiteral("assets/images/ic_tokopedia.png");
    case 131076:
        return QStringLiteral("assets/images/ic_tiktok_shop.png");
    default:
        return std::nullopt;
    }
}
