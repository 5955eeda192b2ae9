/*
 * Builds the JSON body for an assistant template, derives edited copies of it and checks whether
 * the shipping questions are answered. Edits go through a set of changes in which an absent value
 * means "keep", so separate flags exist for emptying a member.
 */
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/copy_changes.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;
using copy_changes::take;

namespace {

// Absent and empty texts both count as missing; a text of blanks alone still counts as present.
bool hasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Off, or on with its cut-off.
bool answered(const std::optional<bool>& offered, const std::optional<QString>& cutOff) {
    // Three cases: no choice made is unanswered, off is answered without a time, and on needs one.
    // On with "15:00" passes, on with an empty text does not.
    return offered && (!*offered || hasText(cutOff));
}

} // namespace

// Plain values, number lists, text lists and record lists each go through their own helper. The
// keys are written out by hand here, so a new member must be added here and, if it can be edited,
// to the changes and the copy below.
QJsonObject PromptAIParam::toJson() const {
    return {
        {"id"_L1, json::value(id)},
        {"content"_L1, record_json::recordArray(content)},
        {"title"_L1, json::value(title)},
        {"store_ids"_L1, record_json::intArray(storeIds)},
        {"mode_auto_reply"_L1, json::value(modeAutoReply)},
        {"mode_assist_only"_L1, json::value(modeAssistOnly)},
        {"fallback"_L1, record_json::textArray(fallback)},
        {"schedule_days"_L1, record_json::intArray(scheduleDays)},
        {"schedule_start_time"_L1, json::value(scheduleStartTime)},
        {"schedule_end_time"_L1, json::value(scheduleEndTime)},
        {"is_24_hours"_L1, json::value(is24Hours)},
        {"regular_shipping_time"_L1, json::value(regularShippingTime)},
        {"instant_shipping"_L1, json::value(instantShipping)},
        {"instant_shipping_time"_L1, json::value(instantShippingTime)},
        {"sameday_shipping"_L1, json::value(samedayShipping)},
        {"sameday_shipping_time"_L1, json::value(samedayShippingTime)},
        {"holiday_shipping"_L1, json::value(holidayShipping)},
        {"product_recommendation"_L1, json::value(productRecommendation)},
        {"holiday_shipping_days"_L1, record_json::textArray(holidayShippingDays)},
        {"custom_instructions"_L1, record_json::recordArray(customInstructions)},
        {"charts"_L1, record_json::recordArray(charts)},
    };
}

// Given values are applied first and the clearing flags afterwards; this order is what lets a flag
// win. The id has no counterpart among the changes, so it passes through untouched.
PromptAIParam PromptAIParam::copyWith(const Changes& c) const {
    PromptAIParam copy = *this;
    take(copy.title, c.title);
    take(copy.content, c.content);
    take(copy.storeIds, c.storeIds);
    take(copy.modeAutoReply, c.modeAutoReply);
    take(copy.modeAssistOnly, c.modeAssistOnly);
    take(copy.fallback, c.fallback);
    take(copy.scheduleDays, c.scheduleDays);
    take(copy.scheduleStartTime, c.scheduleStartTime);
    take(copy.scheduleEndTime, c.scheduleEndTime);
    take(copy.is24Hours, c.is24Hours);
    take(copy.regularShippingTime, c.regularShippingTime);
    take(copy.instantShipping, c.instantShipping);
    take(copy.instantShippingTime, c.instantShippingTime);
    take(copy.samedayShipping, c.samedayShipping);
    take(copy.samedayShippingTime, c.samedayShippingTime);
    take(copy.holidayShipping, c.holidayShipping);
    take(copy.productRecommendation, c.productRecommendation);
    take(copy.holidayShippingDays, c.holidayShippingDays);
    take(copy.customInstructions, c.customInstructions);
    take(copy.charts, c.charts);
    // One flag empties both ends, so no half schedule remains. A change with start "08:00" and
    // this flag set ends with neither time.
    if (c.nullableScheduleStartTime) {
        copy.scheduleStartTime = std::nullopt;
        copy.scheduleEndTime = std::nullopt;
    }
    // Needed because an absent time among the changes would only keep the old one.
    if (c.nullableSamedayShippingTime)
        copy.samedayShippingTime = std::nullopt;
    if (c.nullableInstantShippingTime)
        copy.instantShippingTime = std::nullopt;
    if (c.nullableHolidayShippingDays)
        copy.holidayShippingDays = std::nullopt;
    return copy;
}

bool PromptAIParam::validateShippingQuestion() const {
    // Same rule as for the other shipping kinds, but with a list of days instead of a time: on
    // with an empty list is unanswered, off needs no days.
    const bool holidayAnswered =
        holidayShipping &&
        (!*holidayShipping || (holidayShippingDays && !holidayShippingDays->isEmpty()));
    // All four answers must hold together. A regular time with same-day off, instant off and
    // holiday on for "7" passes; leaving any of the three choices unset fails.
    return hasText(regularShippingTime) && answered(samedayShipping, samedayShippingTime) &&
           answered(instantShipping, instantShippingTime) && holidayAnswered;
}
