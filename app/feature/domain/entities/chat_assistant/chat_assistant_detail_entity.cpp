/*
 * Reads and writes a full assistant template and derives other shapes from it: a list row, an
 * editable request body and a short title for the working hours. The JSON conversions share one
 * field table, while the two derived records are filled member by member. None of the conversions
 * changes the template itself.
 */
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Only the id is marked as required; the other members are optionals, so a template can be held
// with parts of it absent. A key changed here changes for reading and writing alike.
constexpr record_form::Description chatAssistantDetailEntityFields{
    RECORD_FIELD(ChatAssistantDetailEntity, id, "id", Required),
    RECORD_FIELD(ChatAssistantDetailEntity, title, "title"),
    RECORD_FIELD(ChatAssistantDetailEntity, createdAt, "created_at"),
    RECORD_FIELD(ChatAssistantDetailEntity, createdBy, "created_by"),
    RECORD_FIELD(ChatAssistantDetailEntity, updatedAt, "updated_at"),
    RECORD_FIELD(ChatAssistantDetailEntity, updatedBy, "updated_by"),
    RECORD_FIELD(ChatAssistantDetailEntity, stores, "stores"),
    RECORD_FIELD(ChatAssistantDetailEntity, modeAutoReply, "mode_auto_reply"),
    RECORD_FIELD(ChatAssistantDetailEntity, modeAssistOnly, "mode_assist_only"),
    RECORD_FIELD(ChatAssistantDetailEntity, fallback, "fallback"),
    RECORD_FIELD(ChatAssistantDetailEntity, scheduleDays, "schedule_days"),
    RECORD_FIELD(ChatAssistantDetailEntity, scheduleStartTime, "schedule_start_time"),
    RECORD_FIELD(ChatAssistantDetailEntity, scheduleEndTime, "schedule_end_time"),
    RECORD_FIELD(ChatAssistantDetailEntity, is24Hours, "is_24_hours"),
    RECORD_FIELD(ChatAssistantDetailEntity, regularShippingTime, "regular_shipping_time"),
    RECORD_FIELD(ChatAssistantDetailEntity, samedayShipping, "sameday_shipping"),
    RECORD_FIELD(ChatAssistantDetailEntity, samedayShippingTime, "sameday_shipping_time"),
    RECORD_FIELD(ChatAssistantDetailEntity, instantShipping, "instant_shipping"),
    RECORD_FIELD(ChatAssistantDetailEntity, instantShippingTime, "instant_shipping_time"),
    RECORD_FIELD(ChatAssistantDetailEntity, holidayShipping, "holiday_shipping"),
    RECORD_FIELD(ChatAssistantDetailEntity, productRecommendation, "product_recommendation"),
    RECORD_FIELD(ChatAssistantDetailEntity, holidayShippingDays, "holiday_shipping_days"),
    RECORD_FIELD(ChatAssistantDetailEntity, customInstructions, "custom_instructions"),
    RECORD_FIELD(ChatAssistantDetailEntity, charts, "charts"),
};

} // namespace

std::span<const RecordField<ChatAssistantDetailEntity>> ChatAssistantDetailEntity::fields() {
    return chatAssistantDetailEntityFields.table;
}

ChatAssistantDetailEntity ChatAssistantDetailEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(chatAssistantDetailEntityFields, json);
}

QJsonObject ChatAssistantDetailEntity::toJson() const {
    return record_form::writeJson(chatAssistantDetailEntityFields, *this);
}

QVariantMap ChatAssistantDetailEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Copies the members that both records share. A member added to both must also be added here, or
// the row silently keeps its default.
ChatAssistantEntity ChatAssistantDetailEntity::toChatAssistantEntity() const {
    ChatAssistantEntity row;
    row.id = id;
    row.title = title;
    row.createdAt = createdAt;
    row.createdBy = createdBy;
    row.updatedAt = updatedAt;
    row.updatedBy = updatedBy;
    row.stores = stores;
    row.modeAutoReply = modeAutoReply;
    row.modeAssistOnly = modeAssistOnly;
    return row;
}

// Turns the stored template into the body that is edited and sent back. Its id goes along, which
// marks the body as belonging to an existing template, while the creation and update details are
// left behind.
PromptAIParam ChatAssistantDetailEntity::toPromptAIParam() const {
    PromptAIParam body;
    body.id = id;
    // No conversation belongs to a stored template, so the preview starts without one.
    body.content = std::nullopt;
    body.title = title;
    // The body wants bare ids, so the store records are reduced to them in their order. Stores
    // with the ids 12, none and 30 give 12, -1, 30: a store without an id keeps its place as -1.
    QList<qint64> storeIds;
    for (const ChannelStoreEntity& store : stores.value_or(QList<ChannelStoreEntity>()))
        storeIds.append(store.storeId.value_or(-1));
    // Set even when the template has no stores, so the body then holds an empty list rather than
    // an absent one.
    body.storeIds = storeIds;
    body.modeAutoReply = modeAutoReply;
    body.modeAssistOnly = modeAssistOnly;
    body.fallback = fallback;
    body.scheduleDays = scheduleDays;
    body.scheduleStartTime = scheduleStartTime;
    body.scheduleEndTime = scheduleEndTime;
    body.is24Hours = is24Hours;
    body.regularShippingTime = regularShippingTime;
    body.instantShipping = instantShipping;
    body.instantShippingTime = instantShippingTime;
    body.samedayShipping = samedayShipping;
    body.samedayShippingTime = samedayShippingTime;
    body.holidayShipping = holidayShipping;
    body.productRecommendation = productRecommendation;
    body.holidayShippingDays = holidayShippingDays;
    body.customInstructions = customInstructions;
    body.charts = charts;
    return body;
}

// The all-day flag is tested first and wins over stored times; a flag that is absent counts as
// off.
QString ChatAssistantDetailEntity::getTimeTitle() const {
    if (is24Hours.value_or(false))
        return u"00:00-23:59"_s;
    // Both ends must be present: "08:00" and "17:00" give "08:00-17:00", while a start alone falls
    // through to the dash below.
    if (scheduleStartTime && scheduleEndTime)
        return *scheduleStartTime + u'-' + *scheduleEndTime;
    return u"-"_s;
}
