/*
 * Converts an inbox page, rows and paging marks together, to and from JSON through one table of
 * member and key pairs. Both directions use that table, so a key is spelled once and cannot differ
 * between reading and writing.
 */
#include "feature/domain/entities/conversation/conversation_list_response.h"

#include "core/abstract/record_form.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A member added to the struct needs an entry here, or fromJson, toJson and fields() pass over it.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ConversationListResponse, status, "status"),
    RECORD_FIELD(ConversationListResponse, message, "message"),
    RECORD_FIELD(ConversationListResponse, data, "data"),
    RECORD_FIELD(ConversationListResponse, totalSentiment, "total_sentiment"),
    RECORD_FIELD(ConversationListResponse, hasMore, "has_more"),
    RECORD_FIELD(ConversationListResponse, hasPrevious, "has_previous"),
    RECORD_FIELD(ConversationListResponse, nextCursor, "next_cursor"),
    RECORD_FIELD(ConversationListResponse, prevCursor, "prev_cursor"),
};

} // namespace

std::span<const RecordField<ConversationListResponse>> ConversationListResponse::fields() {
    return describedFields.table;
}

ConversationListResponse ConversationListResponse::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject ConversationListResponse::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ConversationListResponse::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
