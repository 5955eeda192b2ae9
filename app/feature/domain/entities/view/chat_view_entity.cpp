/*
 * Reads the counters of the views panel from JSON and exposes them as a variant map. The record is
 * read-only towards the backend: it has no toJson.
 */
#include "feature/domain/entities/view/chat_view_entity.h"

#include "core/abstract/record_form.h"

namespace {

// A new counter needs a row here besides its member, or fromJson leaves it unset.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChatViewEntity, totalChat, "total_chat"),
    RECORD_FIELD(ChatViewEntity, assignToMe, "assign_to_me"),
    RECORD_FIELD(ChatViewEntity, totalChatResolved, "total_chat_resolved"),
    RECORD_FIELD(ChatViewEntity, allAssigned, "all_assigned"),
    RECORD_FIELD(ChatViewEntity, unassigned, "unassigned"),
};

} // namespace

std::span<const RecordField<ChatViewEntity>> ChatViewEntity::fields() {
    return describedFields.table;
}

ChatViewEntity ChatViewEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QVariantMap ChatViewEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
