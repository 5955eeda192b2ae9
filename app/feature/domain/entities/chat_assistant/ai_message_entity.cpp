#include "feature/domain/entities/chat_assistant/ai_message_entity.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

AIMessageEntity AIMessageEntity::fromJson(const QJsonObject& json) {
    AIMessageEntity e;
    e.id = json::optInt(json, "id"_L1).value_or(-1);
    e.content = json::optString(json, "content"_L1).value_or(QString());
    e.role = json::optString(json, "role"_L1).value_or(u"user"_s);
    e.status = json::optString(json, "status"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.errorMessage = json::optString(json, "error_message"_L1);
    return e;
}

QList<AIMessageEntity> AIMessageEntity::toList(const QJsonValue& list) {
    return record_json::toList<AIMessageEntity>(list, "messages"_L1);
}

QJsonObject AIMessageEntity::toJson() const {
    return {
        {"id"_L1, id},
        {"content"_L1, content},
        {"role"_L1, role},
        {"status"_L1, json::value(status)},
        {"created_at"_L1, json::value(createdAt)},
        {"error_message"_L1, json::value(errorMessage)},
    };
}

AIMessageEntity AIMessageEntity::copyWith(const QString& newStatus,
                                          const std::optional<QString>& newContent,
                                          const std::optional<QString>& newErrorMessage) const {
    AIMessageEntity copy = *this;
    copy.status = newStatus;
    if (newContent)
        copy.content = *newContent;
    if (newErrorMessage)
        copy.errorMessage = newErrorMessage;
    return copy;
}

std::optional<QString> AIMessageEntity::getTime() const {
    if (!createdAt || createdAt->isEmpty())
        return std::nullopt;
    const auto at = iso_date_time::parse(*createdAt);
    if (!at)
        return std::nullopt;
    // A zoned text parses to a UTC instant and a plain one to the local time as written, so
    // the time of day is read without converting either.
    return at->time().toString(u"HH:mm"_s);
}
