#include "feature/domain/entities/version/app_version_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

AppVersionEntity AppVersionEntity::fromJson(const QJsonObject& json) {
    AppVersionEntity e;
    e.changelogId = json::optInt(json, "changelog_id"_L1);
    e.version = json::optString(json, "version"_L1);
    e.platform = json::optString(json, "platform"_L1);
    e.environment = json::optString(json, "environment"_L1);
    e.changelogs = json::optString(json, "changelogs"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.binaryUrl = json::optString(json, "binary_url"_L1);
    e.forceUpdate = json::optBool(json, "force_update"_L1);
    return e;
}

QList<AppVersionEntity> AppVersionEntity::toList(const QJsonValue& list) {
    return record_json::toList<AppVersionEntity>(list, "data"_L1);
}

QJsonObject AppVersionEntity::toJson() const {
    return {
        {"changelog_id"_L1, json::value(changelogId)},
        {"version"_L1, json::value(version)},
        {"platform"_L1, json::value(platform)},
        {"environment"_L1, json::value(environment)},
        {"changelogs"_L1, json::value(changelogs)},
        {"created_at"_L1, json::value(createdAt)},
        {"binary_url"_L1, json::value(binaryUrl)},
        {"force_update"_L1, json::value(forceUpdate)},
    };
}
