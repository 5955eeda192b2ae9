/*
 * Picks a guide address by channel and window width from the configured pages, and opens links for
 * QML. The free functions work only on the pages handed to them, while the ConnectGuide methods
 * load the settings and pass them on.
 */
#include "guides/connect_guide.h"

#include "core/configs/deployment_settings.h"
#include "core/constants/channel_ids.h"
#include "core/platform/url_opener.h"
#include "feature/presentation/widgets/open_link.h"
#include "injection/service_locator.h"

namespace connect_guide {

QString marketplaceGuideUrl(const GuidePages& pages, qint64 channelId, bool narrow) {
    switch (channelId) {
    case channel_ids::shopee:
        return narrow ? pages.shopeeNarrow : pages.shopeeWide;
    case channel_ids::tokopedia:
        return narrow ? pages.tokopediaNarrow : pages.tokopediaWide;
    case channel_ids::lazada:
        return narrow ? pages.lazadaNarrow : pages.lazadaWide;
    case channel_ids::tikTokShop:
        return narrow ? pages.tikTokShopNarrow : pages.tikTokShopWide;
    default:
        // An unlisted channel gives an empty address, which a caller has to expect.
        return {};
    }
}

QString appGuideUrl(const GuidePages& pages, qint64 channelId, bool narrow) {
    switch (channelId) {
    case channel_ids::shopee:
    case channel_ids::tokopedia:
    case channel_ids::lazada:
        // Only these three share the marketplace pages. TikTok Shop has a page of its own above
        // but falls to the class pages here.
        return marketplaceGuideUrl(pages, channelId, narrow);
    default:
        return narrow ? pages.phoneAppClass : pages.desktopClass;
    }
}

} // namespace connect_guide

QString ConnectGuide::marketplaceGuideUrl(qint64 channelId, bool narrow) const {
    return connect_guide::marketplaceGuideUrl(DeploymentSettings::load().guides, channelId, narrow);
}

QString ConnectGuide::getAppGuideUrl(qint64 channelId, bool narrow) const {
    return connect_guide::appGuideUrl(DeploymentSettings::load().guides, channelId, narrow);
}

// The opener is looked up on each call, and the result tells the caller whether the link was
// opened.
bool ConnectGuide::open(const QString& url) const {
    return openLinkOrTell(url, di().get<UrlOpener>());
}
