/*
 * Gives the three lists their row keys and the extra roles that delegates read, and refills them
 * from the state. The constructor registers the roles once, as functions that compute a value from
 * a row; show() then replaces a list's items only when the state's list differs. Missing values
 * become empty text, a fallback picture or null, so a delegate always gets something it can test.
 */
#include "cubits/channel/channel_list_models.h"

#include "core/constants/channel_ids.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/wib_time.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Unknown channels, and the -1 that callers pass for a missing id, get the general picture.
QString channelLogo(qint64 channelId) {
    switch (channelId) {
    case channel_ids::lazada:
        return u"assets/svg/img_lazada.svg"_s;
    case channel_ids::shopee:
        return u"assets/svg/img_shopee.svg"_s;
    case channel_ids::tokopedia:
        return u"assets/svg/img_tokopedia.svg"_s;
    // Empty instead of the general picture, so that callers can tell this channel apart: the
    // channel groups pass the empty text on, the back-office list puts its own mark there.
    case channel_ids::tikTokShop:
        return QString();
    default:
        return u"assets/images/icon_pelnari_bow.png"_s;
    }
}

} // namespace

// Records without an id all get the key -1, so such rows cannot be told apart by key.
ChannelListModels::ChannelListModels(QObject* parent)
    : rows([](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); }, parent)
    , channels([](const ChannelEntity& row) { return row.channelId.value_or(-1); }, parent)
    , omnichannel([](const OmnichannelEntity& row) { return row.storeId.value_or(-1); }, parent) {
    rows.addExtraRole("channelIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.getIconAssetChannel().value_or(QString()));
    });
    // Icon of the store this one is connected to; empty when there is no connection or the
    // connected store has no icon.
    rows.addExtraRole("connectedIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.connectedStore
                            ? row.connectedStore->getIconAssetChannel().value_or(QString())
                            : QString());
    });
    // Indonesian month names whatever the language, as the rest of the inbox writes dates.
    rows.addExtraRole("expiryDate", [](const ChannelStoreEntity& row, int) {
        // A store without an expiry date shows an empty text, and the formatter is not called.
        if (!row.storeExpiredAt)
            return QVariant(QString());
        // The formatter takes text, so the date goes through its ISO form.
        return QVariant(CustomDateUtils::parseDateToSimpleDisplayDate(
            row.storeExpiredAt->toString(Qt::ISODateWithMs)));
    });
    // The table writes the creation time with " WIB", its day above it; the card writes this
    // computer's day and time.
    rows.addExtraRole("createdWibDate", [](const ChannelStoreEntity& row, int) {
        return QVariant(wib_time::day(row.createdAt.value_or(QString())));
    });
    rows.addExtraRole("createdTime", [](const ChannelStoreEntity& row, int) {
        return QVariant(wib_time::clock(row.createdAt.value_or(QString())));
    });
    rows.addExtraRole("createdDate", [](const ChannelStoreEntity& row, int) {
        return QVariant(
            CustomDateUtils::parseDateToLocalDateOnly(row.createdAt.value_or(QString())));
    });
    rows.addExtraRole("createdClock", [](const ChannelStoreEntity& row, int) {
        return QVariant(CustomDateUtils::parseDateToTime(row.createdAt.value_or(QString())));
    });
    // TikTok Shop's logo follows the theme, which the screen knows: none here.
    channels.addExtraRole("logo", [](const ChannelEntity& row, int) {
        return QVariant(channelLogo(row.channelId.value_or(-1)));
    });
    // The back office shows its own mark for TikTok Shop.
    omnichannel.addExtraRole("logo", [](const OmnichannelEntity& row, int) {
        const QString logo = channelLogo(row.channelId.value_or(-1));
        // channelLogo() returns an empty text for TikTok Shop alone, so this fallback touches no
        // other channel.
        return QVariant(logo.isEmpty() ? u"assets/images/icon_pelnari_bow.png"_s : logo);
    });
    omnichannel.addExtraRole("channelIcon", [](const OmnichannelEntity& row, int) {
        return QVariant(channelIconAsset(row.channelId).value_or(QString()));
    });
    // Null means that the record holds no store list at all, while an empty list gives 0; a list
    // of two stores gives 2.
    channels.addExtraRole("storeCount", [](const ChannelEntity& row, int) {
        return row.tenantChannels ? QVariant(int(row.tenantChannels->size()))
                                  : QVariant::fromValue(nullptr);
    });
}

void ChannelListModels::show(const ChannelState& state) {
    // Compares the lists' shared data, not their rows, which costs the same for any length. An
    // untouched copy of the list counts as unchanged; a rebuilt list is set again even if its rows
    // are equal.
    if (!state.stores.isSharedWith(rows.items()))
        rows.setItems(state.stores);
    // Compared by value, so a reload that brings the same groups does not reset the model under
    // the delegates.
    if (state.channels != channels.items().toList())
        channels.setItems(state.channels);
    if (state.omnichannelStores != omnichannel.items().toList())
        omnichannel.setItems(state.omnichannelStores);
}
