#include "feature/domain/entities/sticker/sticker_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

StickerEntity StickerEntity::fromJson(const QJsonObject& json) {
    StickerEntity s;
    s.stickerPackageId = json::optString(json, "sticker_package_id"_L1);
    s.stickerId = json::optString(json, "sticker_id"_L1);
    s.stickerName = json::optString(json, "sticker_name"_L1);
    s.stickerUrl = json::optString(json, "sticker_url"_L1);
    s.stickerType = json::optString(json, "sticker_type"_L1);
    s.attachmentType = json::optInt(json, "attachment_type"_L1).value_or(6);
    return s;
}

QList<StickerEntity> StickerEntity::toList(const QJsonValue& list) {
    return record_json::toList<StickerEntity>(list, "data"_L1);
}

QJsonObject StickerEntity::toJson() const {
    return {
        {"sticker_package_id"_L1, json::value(stickerPackageId)},
        {"sticker_id"_L1, json::value(stickerId)},
        {"sticker_name"_L1, json::value(stickerName)},
        {"sticker_url"_L1, json::value(stickerUrl)},
        {"sticker_type"_L1, json::value(stickerType)},
        {"attachment_type"_L1, attachmentType},
    };
}

QJsonObject StickerEntity::toExtraInfoShopee() const {
    return {
        {"sticker_package_id"_L1, json::value(stickerPackageId)},
        {"sticker_id"_L1, json::value(stickerId)},
        {"sticker_url"_L1, json::value(stickerUrl)},
        {"sticker_type"_L1, json::value(stickerType)},
        {"attachment_type"_L1, attachmentType},
    };
}

QJsonObject StickerEntity::toExtraInfoLazada() const {
    return {
        {"sticker_url"_L1, json::value(stickerUrl)},
        {"sticker_name"_L1, json::value(stickerName)},
        {"sticker_type"_L1, json::value(stickerType)},
        {"attachment_type"_L1, attachmentType},
    };
}
