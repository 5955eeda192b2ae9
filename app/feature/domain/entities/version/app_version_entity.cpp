/*
 * Maps a published version to and from JSON, singly or as a list. One field table serves fields(),
 * fromJson and toJson, and toList builds its entities through the shared list helper.
 */
#include "feature/domain/entities/version/app_version_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// No row is marked Required, in line with the struct, where each member is an optional. A new
// member needs a row here too, or it is neither read nor written.
constexpr record_form::Description describedFields{
    RECORD_FIELD(AppVersionEntity, changelogId, "changelog_id"),
    RECORD_FIELD(AppVersionEntity, version, "version"),
    RECORD_FIELD(AppVersionEntity, platform, "platform"),
    RECORD_FIELD(AppVersionEntity, environment, "environment"),
    RECORD_FIELD(AppVersionEntity, changelogs, "changelogs"),
    RECORD_FIELD(AppVersionEntity, createdAt, "created_at"),
    RECORD_FIELD(AppVersionEntity, binaryUrl, "binary_url"),
    RECORD_FIELD(AppVersionEntity, forceUpdate, "force_update"),
};

} // namespace

std::span<const RecordField<AppVersionEntity>> AppVersionEntity::fields() {
    return describedFields.table;
}

AppVersionEntity AppVersionEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

// Hands the helper the key "data" along with the value, the same key the other entity lists use.
QList<AppVersionEntity> AppVersionEntity::toList(const QJsonValue& list) {
    return record_json::toList<AppVersionEntity>(list, "data"_L1);
}

QJsonObject AppVersionEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AppVersionEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
