/*
 * Reads stickers from the backend, singly or as a list, and builds the attachment map that goes
 * out with a sticker message. The field table covers the full record for toJson, while the two
 * marketplace maps are written by hand because each needs its own subset of keys. A key renamed in
 * the table must therefore be renamed in those maps too.
 */
#include "feature/domain/entities/sticker/sticker_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(StickerEntity, stickerPackageId, "sticker_package_id"),
    RECORD_FIELD(StickerEntity, stickerId, "sticker_id"),
    RECORD_FIELD(StickerEntity, stickerName, "sticker_name"),
    RECORD_FIELD(StickerEntity, stickerUrl, "sticker_url"),
    RECORD_FIELD(StickerEntity, stickerType, "sticker_type"),
    RECORD_FIELD(StickerEntity, attachmentType, "attachment_type"),
};

} // namespace

std::span<const RecordField<StickerEntity>> StickerEntity::fields() {
    return describedFields.table;
}

StickerEntity StickerEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<StickerEntity> StickerEntity::toList(const QJsonValue& list) {
    return record_json::toList<StickerEntity>(list, "data"_L1);
}

QJsonObject StickerEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap StickerEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Identifies the sticker by package and sticker id, and leaves out the name.
QJsonObject StickerEntity::toExtraInfoShopee() const {
    return {
        {"sticker_package_id"_L1, json::value(stickerPackageId)},
        {"sticker_id"_L1, json::value(stickerId)},
        {"sticker_url"_L1, json::value(stickerUrl)},
        {"sticker_type"_L1, json::value(stickerType)},
        {"attachment_type"_L1, attachmentType},
    };
}

// Carries the name in place of the package and sticker ids, so a Lazada sticker is described by
// its URL, name and type.
QJsonObject StickerEntity::toExtraInfoLazada() const {
    return {
        {"sticker_url"_L1, json::value(stickerUrl)},
        {"sticker_name"_L1, json::value(stickerName)},
        {"sticker_type"_L1, json::value(stickerType)},
        {"attachment_type"_L1, attachmentType},
    };
}
