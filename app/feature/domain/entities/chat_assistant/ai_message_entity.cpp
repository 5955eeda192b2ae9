/*
 * Converts a preview chat message between JSON, a variant map and the typed record, and derives
 * changed copies and a display time from it. One field table serves both reading and writing, so
 * the two directions use the same keys.
 */
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"

#include "core/abstract/record_form.h"
#include "core/utils/iso_date_time.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs each member with its JSON key; a new member needs a row here to be read and written.
constexpr record_form::Description describedFields{
    RECORD_FIELD(AIMessageEntity, id, "id"),
    RECORD_FIELD(AIMessageEntity, content, "content"),
    RECORD_FIELD(AIMessageEntity, role, "role"),
    RECORD_FIELD(AIMessageEntity, status, "status"),
    RECORD_FIELD(AIMessageEntity, createdAt, "created_at"),
    RECORD_FIELD(AIMessageEntity, errorMessage, "error_message"),
};

} // namespace

std::span<const RecordField<AIMessageEntity>> AIMessageEntity::fields() {
    return describedFields.table;
}

AIMessageEntity AIMessageEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<AIMessageEntity> AIMessageEntity::toList(const QJsonValue& list) {
    return record_json::toList<AIMessageEntity>(list, "messages"_L1);
}

QJsonObject AIMessageEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AIMessageEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Works on a copy, so this message stays as it was.
AIMessageEntity AIMessageEntity::copyWith(const QString& newStatus,
                                          const std::optional<QString>& newContent,
                                          const std::optional<QString>& newErrorMessage) const {
    AIMessageEntity copy = *this;
    copy.status = newStatus;
    // An empty text that is given still replaces the content; only an absent one keeps it.
    if (newContent)
        copy.content = *newContent;
    // An absent error keeps the old one, so a copy cannot take an error message away.
    if (newErrorMessage)
        copy.errorMessage = newErrorMessage;
    return copy;
}

std::optional<QString> AIMessageEntity::getTime() const {
    if (!createdAt || createdAt->isEmpty())
        return std::nullopt;
    // The parsed value is checked before use, since a text that is no date and time yields
    // nothing. A time of 09:07:45 gives "09:07": the seconds are dropped, not rounded.
    const auto at = iso_date_time::parse(*createdAt);
    if (!at)
        return std::nullopt;
    // A zoned text parses to a UTC instant and a plain one to the local time as written, so
    // the time of day is read without converting either.
    return at->time().toString(u"HH:mm"_s);
}
