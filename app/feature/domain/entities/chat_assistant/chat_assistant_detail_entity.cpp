#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"

#include "core/constants/enums/day_enum.h"
#include "core/utils/json_reader.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/record_json.h"
#include "l10n/app_localizations.h"

#include <bitset>

using namespace Qt::Literals::StringLiterals;

ChatAssistantDetailEntity ChatAssistantDetailEntity::fromJson(const QJsonObject& json) {
    ChatAssistantDetailEntity e;
    e.id = json::requireInt(json, "id"_L1);
    e.title = json::optString(json, "title"_L1);
    e.createdAt = json::optString(json, "created_at"_L1);
    e.createdBy = json::optString(json, "created_by"_L1);
    e.updatedAt = json::optString(json, "updated_at"_L1);
    e.updatedBy = json::optString(json, "updated_by"_L1);
    e.stores = json::optRecordList<ChannelStoreEntity>(json, "stores"_L1);
    e.modeAutoReply = json::optBool(json, "mode_auto_reply"_L1);
    e.modeAssistOnly = json::optBool(json, "mode_assist_only"_L1);
    e.fallback = json::optTextList(json, "fallback"_L1);
    e.scheduleDays = json::optIntList(json, "schedule_days"_L1);
    e.scheduleStartTime = json::optString(json, "schedule_start_time"_L1);
    e.scheduleEndTime = json::optString(json, "schedule_end_time"_L1);
    e.is24Hours = json::optBool(json, "is_24_hours"_L1);
    e.regularShippingTime = json::optString(json, "regular_shipping_time"_L1);
    e.samedayShipping = json::optBool(json, "sameday_shipping"_L1);
    e.samedayShippingTime = json::optString(json, "sameday_shipping_time"_L1);
    e.instantShipping = json::optBool(json, "instant_shipping"_L1);
    e.instantShippingTime = json::optString(json, "instant_shipping_time"_L1);
    e.holidayShipping = json::optBool(json, "holiday_shipping"_L1);
    e.productRecommendation = json::optBool(json, "product_recommendation"_L1);
    e.holidayShippingDays = json::optTextList(json, "holiday_shipping_days"_L1);
    e.customInstructions =
        json::optRecordList<CustomInstructionEntity>(json, "custom_instructions"_L1);
    e.charts = json::optRecordList<ChartEntity>(json, "charts"_L1);
    return e;
}

QJsonObject ChatAssistantDetailEntity::toJson() const {
    return {
        {"id"_L1, id},
        {"title"_L1, json::value(title)},
        {"created_at"_L1, json::value(createdAt)},
        {"created_by"_L1, json::value(createdBy)},
        {"updated_at"_L1, json::value(updatedAt)},
        {"updated_by"_L1, json::value(updatedBy)},
        {"stores"_L1, record_json::recordArray(stores)},
        {"mode_auto_reply"_L1, json::value(modeAutoReply)},
        {"mode_assist_only"_L1, json::value(modeAssistOnly)},
        {"fallback"_L1, record_json::textArray(fallback)},
        {"schedule_days"_L1, record_json::intArray(scheduleDays)},
        {"schedule_start_time"_L1, json::value(scheduleStartTime)},
        {"schedule_end_time"_L1, json::value(scheduleEndTime)},
        {"is_24_hours"_L1, json::value(is24Hours)},
        {"regular_shipping_time"_L1, json::value(regularShippingTime)},
        {"sameday_shipping"_L1, json::value(samedayShipping)},
        {"sameday_shipping_time"_L1, json::value(samedayShippingTime)},
        {"instant_shipping"_L1, json::value(instantShipping)},
        {"instant_shipping_time"_L1, json::value(instantShippingTime)},
        {"holiday_shipping"_L1, json::value(holidayShipping)},
        {"product_recommendation"_L1, json::value(productRecommendation)},
        {"holiday_shipping_days"_L1, record_json::textArray(holidayShippingDays)},
        {"custom_instructions"_L1, record_json::recordArray(customInstructions)},
        {"charts"_L1, record_json::recordArray(charts)},
    };
}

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

PromptAIParam ChatAssistantDetailEntity::toPromptAIParam() const {
    PromptAIParam body;
    body.id = id;
    body.content = std::nullopt;
    body.title = title;
    QList<qint64> storeIds;
    for (const ChannelStoreEntity& store : stores.value_or(QList<ChannelStoreEntity>()))
        storeIds.append(store.storeId.value_or(-1));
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

QString ChatAssistantDetailEntity::getTimeTitle() const {
    if (is24Hours.value_or(false))
        return u"00:00-23:59"_s;
    if (scheduleStartTime && scheduleEndTime)
        return *scheduleStartTime + u'-' + *scheduleEndTime;
    return u"-"_s;
}

QString ChatAssistantDetailEntity::getDaysTitle(const AppLocalizations& l10n) const {
    if (!scheduleDays)
        return {};
    // Every weekday must be there: seven entries with a repeat leave a day out.
    std::bitset<7> present;
    QStringList names;
    for (qint64 number : *scheduleDays) {
        if (number < 1 || number > 7)
            continue;
        const auto day = static_cast<DayEnum>(number - 1);
        present.set(static_cast<std::size_t>(number - 1));
        names.append(getString(day, l10n));
    }
    if (present.all())
        return l10n.text("every_day");
    return names.join(u", "_s);
}
