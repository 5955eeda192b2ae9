/*
 * Maps the reply to a close or reopen request from and to JSON through one table of members and
 * keys. The conversions hold no logic of their own, so a change of key or rule belongs in that
 * table.
 */
#include "feature/domain/entities/message/status_chat_response_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Only "is_closed" is marked Required: its member is a plain bool and, unlike the others, can't
// show that a value was absent.
constexpr record_form::Description describedFields{
    RECORD_FIELD(StatusChatResponseEntity, buyerId, "buyer_id"),
    RECORD_FIELD(StatusChatResponseEntity, buyerName, "buyer_name"),
    RECORD_FIELD(StatusChatResponseEntity, isClosed, "is_closed", Required),
    RECORD_FIELD(StatusChatResponseEntity, closedBy, "closed_by"),
    RECORD_FIELD(StatusChatResponseEntity, closedAt, "closed_at"),
};

} // namespace

std::span<const RecordField<StatusChatResponseEntity>> StatusChatResponseEntity::fields() {
    return describedFields.table;
}

StatusChatResponseEntity StatusChatResponseEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject StatusChatResponseEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap StatusChatResponseEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
