/*
 * Converts responder rules to and from JSON and makes changed copies for the rule table. One table
 * of members and keys drives reading, writing and fields(), so a renamed key changes in both
 * directions at once.
 */
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows marked Required belong to plain members, and the optional members go without the mark.
// The exception is isSelected: a plain member that is not required, under a camel case key. Keep a
// row's mark in step with the member's type when adding one.
constexpr record_form::Description describedFields{
    RECORD_FIELD(AutoReplyEntity, autoReplyId, "auto_reply_id", Required),
    RECORD_FIELD(AutoReplyEntity, channelId, "channel_id", Required),
    RECORD_FIELD(AutoReplyEntity, storeId, "store_id", Required),
    RECORD_FIELD(AutoReplyEntity, storeName, "store_name"),
    RECORD_FIELD(AutoReplyEntity, maxResponseTime, "max_response_time"),
    RECORD_FIELD(AutoReplyEntity, frequencyPeriod, "frequency_period"),
    RECORD_FIELD(AutoReplyEntity, content, "content", Required),
    RECORD_FIELD(AutoReplyEntity, image, "image"),
    RECORD_FIELD(AutoReplyEntity, shareTo, "share_to"),
    RECORD_FIELD(AutoReplyEntity, groupId, "group_id"),
    RECORD_FIELD(AutoReplyEntity, agentId, "agent_id"),
    RECORD_FIELD(AutoReplyEntity, typeReply, "type_reply", Required),
    RECORD_FIELD(AutoReplyEntity, createdAt, "created_at"),
    RECORD_FIELD(AutoReplyEntity, createdBy, "created_by"),
    RECORD_FIELD(AutoReplyEntity, updatedAt, "updated_at"),
    RECORD_FIELD(AutoReplyEntity, updatedBy, "updated_by"),
    RECORD_FIELD(AutoReplyEntity, isActive, "is_active", Required),
    RECORD_FIELD(AutoReplyEntity, isSelected, "isSelected"),
};

} // namespace

std::span<const RecordField<AutoReplyEntity>> AutoReplyEntity::fields() {
    return describedFields.table;
}

AutoReplyEntity AutoReplyEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<AutoReplyEntity> AutoReplyEntity::toList(const QJsonValue& list) {
    return record_json::toList<AutoReplyEntity>(list, "data"_L1);
}

QJsonObject AutoReplyEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AutoReplyEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Both arguments have the same type, so a swapped pair still compiles. An empty one keeps the old
// value.
AutoReplyEntity AutoReplyEntity::copyWith(std::optional<bool> active,
                                          std::optional<bool> selected) const {
    AutoReplyEntity copy = *this;
    // Tests whether a value was given, not what it is: copyWith(false, std::nullopt) turns the
    // rule off and leaves its selection alone.
    if (active)
        copy.isActive = *active;
    if (selected)
        copy.isSelected = *selected;
    return copy;
}
