/*
 * Describes the page once, in a table that ties each member to its JSON key; reading, writing and
 * the list from fields() all work from it. A new member needs a row in that table too, or fromJson
 * and toJson won't handle it.
 */
#include "feature/domain/entities/message/message_list_response.h"

#include "core/abstract/record_form.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(MessageListResponse, status, "status"),
    RECORD_FIELD(MessageListResponse, message, "message"),
    RECORD_FIELD(MessageListResponse, data, "data"),
    RECORD_FIELD(MessageListResponse, hasMore, "has_more"),
    RECORD_FIELD(MessageListResponse, hasPrevious, "has_previous"),
    RECORD_FIELD(MessageListResponse, nextCursor, "next_cursor"),
    RECORD_FIELD(MessageListResponse, prevCursor, "prev_cursor"),
};

} // namespace

// The span views a constant that lives as long as the program, so callers may keep it.
std::span<const RecordField<MessageListResponse>> MessageListResponse::fields() {
    return describedFields.table;
}

MessageListResponse MessageListResponse::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject MessageListResponse::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap MessageListResponse::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
