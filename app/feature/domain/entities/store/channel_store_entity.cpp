/*
 * Reads store records singly or as a list, writes them back, and prepares what a store row shows:
 * its icon, its shortened name and a copy with the switch flipped. The field table serves the JSON
 * in both directions, while the display helpers work on the loaded members and change nothing.
 */
#include "feature/domain/entities/store/channel_store_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Keys do not always follow the member names: imageThumb is "img_thumb" on the wire.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChannelStoreEntity, channelName, "channel_name"),
    RECORD_FIELD(ChannelStoreEntity, channelId, "channel_id"),
    RECORD_FIELD(ChannelStoreEntity, channelUserId, "channel_user_id"),
    RECORD_FIELD(ChannelStoreEntity, storeName, "store_name"),
    RECORD_FIELD(ChannelStoreEntity, storeId, "store_id"),
    RECORD_FIELD(ChannelStoreEntity, isActive, "is_active"),
    RECORD_FIELD(ChannelStoreEntity, createdAt, "created_at"),
    RECORD_FIELD(ChannelStoreEntity, imageThumb, "img_thumb"),
    RECORD_FIELD(ChannelStoreEntity, tokopediaShopType, "tokopedia_shop_type"),
    RECORD_FIELD(ChannelStoreEntity, isExpired, "is_expired"),
    RECORD_FIELD(ChannelStoreEntity, isOmnichannel, "is_omnichannel"),
    RECORD_FIELD(ChannelStoreEntity, groupName, "group_name"),
    RECORD_FIELD(ChannelStoreEntity, storeExpiredAt, "store_expired_at"),
    RECORD_FIELD(ChannelStoreEntity, connectedStore, "connected_store"),
    RECORD_FIELD(ChannelStoreEntity, omniStoreId, "omni_store_id"),
};

} // namespace

std::span<const RecordField<ChannelStoreEntity>> ChannelStoreEntity::fields() {
    return describedFields.table;
}

ChannelStoreEntity ChannelStoreEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<ChannelStoreEntity> ChannelStoreEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChannelStoreEntity>(list, "data"_L1);
}

QJsonObject ChannelStoreEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ChannelStoreEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Returns a changed copy and leaves this record as it was, so a caller can keep the old one. An
// empty argument keeps the current isActive and does not clear it.
ChannelStoreEntity ChannelStoreEntity::copyWith(std::optional<bool> active) const {
    ChannelStoreEntity copy = *this;
    if (active)
        copy.isActive = active;
    return copy;
}

std::optional<QString> ChannelStoreEntity::getIconAssetChannel() const {
    return channelIconAsset(channelId);
}

// The dash stands for a missing name only; a name that is present but empty comes back empty.
QString ChannelStoreEntity::getStoreNameWithLimit() const {
    constexpr qsizetype limit = 20;
    if (!storeName)
        return QStringLiteral("-");
    // Counted in code points so that a cut never splits a surrogate pair.
    const QList<uint> codePoints = storeName->toUcs4();
    // Exactly 20 code points still fit. A name of 25 is cut to its first 20 and, with the three
    // dots, ends up 23 long.
    if (codePoints.size() <= limit)
        return *storeName;
    // fromUcs4 expects char32_t, while toUcs4 returns a list of uint of the same width, hence the
    // cast.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), limit) +
           QStringLiteral("...");
}
