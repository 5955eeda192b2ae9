/*
 * Converts the linked store to and from JSON with one shared field table, and adds two things of
 * its own: a hand-written comparison and an icon lookup. The comparison covers fewer members than
 * the table does.
 */
#include "feature/domain/entities/store/store_connected_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(StoreConnectedEntity, channelId, "channel_id"),
    RECORD_FIELD(StoreConnectedEntity, channelName, "channel_name"),
    RECORD_FIELD(StoreConnectedEntity, omniStoreId, "omni_store_id"),
    RECORD_FIELD(StoreConnectedEntity, storeName, "store_name"),
    RECORD_FIELD(StoreConnectedEntity, imageThumb, "img_thumb"),
    RECORD_FIELD(StoreConnectedEntity, isIntegratedChat, "is_integrated_chat"),
};

} // namespace

// Equality leaves out channelName: two records that differ only there, say "A" and "B", compare
// equal. Two empty members match, but an empty isIntegratedChat differs from false. A new member
// needs its own term here, because nothing adds it automatically.
bool StoreConnectedEntity::operator==(const StoreConnectedEntity& other) const {
    return channelId == other.channelId && omniStoreId == other.omniStoreId &&
           storeName == other.storeName && imageThumb == other.imageThumb &&
           isIntegratedChat == other.isIntegratedChat;
}

std::span<const RecordField<StoreConnectedEntity>> StoreConnectedEntity::fields() {
    return describedFields.table;
}

StoreConnectedEntity StoreConnectedEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject StoreConnectedEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap StoreConnectedEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

std::optional<QString> StoreConnectedEntity::getIconAssetChannel() const {
    // The lookup uses the channel id alone, passed on as an optional even when it is empty;
    // channelName plays no part.
    return channelIconAsset(channelId);
}
