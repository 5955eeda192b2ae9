/*
 * Converts rows of the template list to and from JSON, reads a whole list of them, and makes
 * copies with another selection mark. The row conversions share one field table.
 */
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The selection mark sits in the table beside the template's own data, so it takes part in the
// JSON conversions too; its key is the only one in camel case.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChatAssistantEntity, id, "id", Required),
    RECORD_FIELD(ChatAssistantEntity, title, "title"),
    RECORD_FIELD(ChatAssistantEntity, createdAt, "created_at"),
    RECORD_FIELD(ChatAssistantEntity, createdBy, "created_by"),
    RECORD_FIELD(ChatAssistantEntity, updatedAt, "updated_at"),
    RECORD_FIELD(ChatAssistantEntity, updatedBy, "updated_by"),
    RECORD_FIELD(ChatAssistantEntity, stores, "stores"),
    RECORD_FIELD(ChatAssistantEntity, modeAutoReply, "mode_auto_reply"),
    RECORD_FIELD(ChatAssistantEntity, modeAssistOnly, "mode_assist_only"),
    RECORD_FIELD(ChatAssistantEntity, isSelected, "isSelected"),
};

} // namespace

std::span<const RecordField<ChatAssistantEntity>> ChatAssistantEntity::fields() {
    return describedFields.table;
}

ChatAssistantEntity ChatAssistantEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

// Passes the key "data" along for the rows, where the chat messages use "messages".
QList<ChatAssistantEntity> ChatAssistantEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChatAssistantEntity>(list, "data"_L1);
}

QJsonObject ChatAssistantEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ChatAssistantEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// True or false sets the mark and an absent value keeps it, so clearing a selection needs an
// explicit false.
ChatAssistantEntity ChatAssistantEntity::copyWith(std::optional<bool> selected) const {
    ChatAssistantEntity copy = *this;
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
