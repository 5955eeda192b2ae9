/*
 * Holds the form for an assistant's configuration: the prompt and the field messages in the state,
 * and the instruction and chart rows as objects beside it. Field edits pass through updatePrompt,
 * which merges them and rechecks the fields they touch. Texts typed into rows stay in the row
 * objects until updateInstructionFromController or updateChartFromController copies them into the
 * prompt. validateForm checks everything, does that copying itself and tells whether the form is
 * complete. Call updateFromDetailChatAssistant or startNewAssistant first, so that each row list
 * has at least one row.
 */
#include "cubits/collection_prompts/collection_prompts_cubit.h"

#include "core/utils/string_extension.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_field_entity.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// "<label> tidak boleh kosong" / "<label> cannot be empty".
QString emptyFieldText(const char* labelId, bool capitalize) {
    const QString text = qtTrId("picker_required_empty").arg(qtTrId(labelId));
    // Capitalized after the label is filled in, as the label may open the sentence.
    return capitalize ? StringExtension::capitalizeFirstStrict(text) : text;
}

// A text made of spaces is not empty and passes.
bool isBlankText(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

template <typename T>
bool isEmptyList(const std::optional<T>& list) {
    return !list || list->isEmpty();
}

// The messages of the fields that check themselves: the name, the stores, the working days
// and, unless all day, the start and the end time.
CollectionPromptsState checkedFields(const CollectionPromptsState& current) {
    const PromptAIParam& prompt = current.promptAIParam;
    // Each message below is written anew, with an empty string where the field passes.
    // fallbackError is not among them; validateForm sets it.
    CollectionPromptsState next = current;
    next.nameError =
        isBlankText(prompt.title) ? emptyFieldText("assistant_form_name", true) : QString();
    next.storeError =
        isEmptyList(prompt.storeIds) ? emptyFieldText("picker_store", false) : QString();
    next.scheduleDayError =
        isEmptyList(prompt.scheduleDays) ? emptyFieldText("picker_day", false) : QString();
    // An unset choice counts as not all day, so both times are then required.
    const bool allDay = prompt.is24Hours.value_or(false);
    next.scheduleStartError = !allDay && isBlankText(prompt.scheduleStartTime)
                                  ? emptyFieldText("assistant_form_start_time", true)
                                  : QString();
    next.scheduleEndError = !allDay && isBlankText(prompt.scheduleEndTime)
                                ? emptyFieldText("assistant_form_end_time", true)
                                : QString();
    return next;
}

// The fields a write touched check themselves again, as a field does when the user changes
// it; the others keep their messages.
CollectionPromptsState recheckedTouched(const CollectionPromptsState& current,
                                        const PromptAIParam::Changes& changes) {
    // All fields are checked against the merged prompt, but only the results of the touched ones
    // are taken over, so untouched fields of a new form do not light up early.
    const CollectionPromptsState checked = checkedFields(current);
    CollectionPromptsState next = current;
    if (changes.title)
        next.nameError = checked.nameError;
    if (changes.storeIds)
        next.storeError = checked.storeError;
    if (changes.scheduleDays)
        next.scheduleDayError = checked.scheduleDayError;
    // Tests whether the write contains is24Hours, not its value. Turning it on clears the messages
    // of both times, and turning it off makes the times required again.
    if (changes.scheduleStartTime || changes.is24Hours)
        next.scheduleStartError = checked.scheduleStartError;
    if (changes.scheduleEndTime || changes.is24Hours)
        next.scheduleEndError = checked.scheduleEndError;
    return next;
}

// Every row unchanged, or none when every row is empty on both sides.
template <typename Entry, typename Row>
QList<Entry> entriesOf(const QList<Row*>& rows) {
    // An empty row next to a filled one is kept: rows ("Hi", "text") and ("", "") give two
    // entries, while two empty rows give none.
    QList<Entry> entries;
    bool anyText = false;
    for (const Row* row : rows) {
        entries.append(row->toEntity());
        anyText = anyText || !row->name().isEmpty() || !row->description().isEmpty();
    }
    return anyText ? entries : QList<Entry>();
}

// Both sides empty or both filled; blanks count as filled.
template <typename Row>
bool rowsComplete(const QList<Row*>& rows) {
    // A row with name "A" and no description fails, a fully empty row passes, and so does a list
    // without rows.
    return std::all_of(rows.begin(), rows.end(), [](const Row* row) {
        return row->name().isEmpty() == row->description().isEmpty();
    });
}

// A missing key or a null gives no value, which updatePrompt reads as "not written". An empty
// string is a value: it overwrites the field and can bring up its message.
std::optional<QString> textValue(const QVariantMap& values, const QString& key) {
    const QVariant value = values.value(key);
    return value.isValid() && !value.isNull() ? std::optional(value.toString()) : std::nullopt;
}

// False is a value here, distinct from a missing key; updatePrompt depends on that difference.
std::optional<bool> boolValue(const QVariantMap& values, const QString& key) {
    const QVariant value = values.value(key);
    return value.isValid() && !value.isNull() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QList<qint64>> idsValue(const QVariantMap& values, const QString& key) {
    const QVariant value = values.value(key);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // An empty list still comes back as a value, so clearing all stores is written and sets the
    // store message.
    QList<qint64> ids;
    for (const QVariant& item : value.toList())
        ids.append(item.toLongLong());
    return ids;
}

std::optional<QStringList> textsValue(const QVariantMap& values, const QString& key) {
    const QVariant value = values.value(key);
    return value.isValid() && !value.isNull() ? std::optional(value.toStringList()) : std::nullopt;
}

} // namespace

CollectionPromptsCubit::CollectionPromptsCubit(QObject* parent)
    : Cubit(CollectionPromptsState{}, parent) {}

// Copies the pointers, not the rows: the objects stay children of this cubit and are deleted by
// it.
QList<QObject*> CollectionPromptsCubit::customInstructionRows() const {
    return {m_instructions.begin(), m_instructions.end()};
}

QList<QObject*> CollectionPromptsCubit::chartRows() const {
    return {m_charts.begin(), m_charts.end()};
}

void CollectionPromptsCubit::updatePrompt(PromptAIParam::Changes changes) {
    // An unset optional means the field is not written, so clearing a value needs a flag of its
    // own. Going all day asks for the start time to be cleared.
    changes.nullableScheduleStartTime =
        changes.nullableScheduleStartTime || changes.is24Hours == true;
    // Comparing with false matters: an unset optional is not equal to false, so a write that
    // leaves this choice out keeps the stored time, and an explicit no drops it. The two choices
    // below work the same way.
    changes.nullableSamedayShippingTime =
        changes.nullableSamedayShippingTime || changes.samedayShipping == false;
    changes.nullableInstantShippingTime =
        changes.nullableInstantShippingTime || changes.instantShipping == false;
    changes.nullableHolidayShippingDays =
        changes.nullableHolidayShippingDays || changes.holidayShipping == false;
    // The preview messages are the preview's own: a form write never sets them.
    changes.content.reset();
    CollectionPromptsState next = state();
    next.promptAIParam = next.promptAIParam.copyWith(changes);
    // The recheck runs on the merged prompt and goes out in the same state, so views do not see a
    // new value with its old message.
    emitState(recheckedTouched(next, changes));
}

// Keys not read here are ignored. A map with just an empty "title" writes the title, sets the name
// message and leaves the rest alone. Instructions and charts are not read from the map, since they
// come from the row objects.
void CollectionPromptsCubit::updatePromptValues(const QVariantMap& values) {
    PromptAIParam::Changes changes;
    changes.title = textValue(values, u"title"_s);
    changes.storeIds = idsValue(values, u"store_ids"_s);
    changes.modeAutoReply = boolValue(values, u"mode_auto_reply"_s);
    changes.modeAssistOnly = boolValue(values, u"mode_assist_only"_s);
    changes.fallback = textsValue(values, u"fallback"_s);
    changes.scheduleDays = idsValue(values, u"schedule_days"_s);
    changes.scheduleStartTime = textValue(values, u"schedule_start_time"_s);
    changes.scheduleEndTime = textValue(values, u"schedule_end_time"_s);
    changes.is24Hours = boolValue(values, u"is_24_hours"_s);
    changes.regularShippingTime = textValue(values, u"regular_shipping_time"_s);
    changes.samedayShipping = boolValue(values, u"sameday_shipping"_s);
    changes.samedayShippingTime = textValue(values, u"sameday_shipping_time"_s);
    changes.instantShipping = boolValue(values, u"instant_shipping"_s);
    changes.instantShippingTime = textValue(values, u"instant_shipping_time"_s);
    changes.holidayShipping = boolValue(values, u"holiday_shipping"_s);
    changes.productRecommendation = boolValue(values, u"product_recommendation"_s);
    changes.holidayShippingDays = textsValue(values, u"holiday_shipping_days"_s);
    updatePrompt(std::move(changes));
}

void CollectionPromptsCubit::setInstructionRows(const QList<CustomInstructionEntity>& entries) {
    // The old rows are deleted at once, so pointers taken earlier from customInstructionRows must
    // not be used after this.
    qDeleteAll(m_instructions);
    m_instructions.clear();
    for (const CustomInstructionEntity& entry : entries)
        m_instructions.append(new CustomInstructionFieldEntity(entry, this));
    // The form gets a blank row to type into even when there are no entries.
    if (m_instructions.isEmpty())
        m_instructions.append(new CustomInstructionFieldEntity({}, this));
    emit customInstructionFieldsChanged();
}

// Works as setInstructionRows does, including the immediate delete and the blank row.
void CollectionPromptsCubit::setChartRows(const QList<ChartEntity>& entries) {
    qDeleteAll(m_charts);
    m_charts.clear();
    for (const ChartEntity& entry : entries)
        m_charts.append(new ChartFieldEntity(entry, this));
    if (m_charts.isEmpty())
        m_charts.append(new ChartFieldEntity({}, this));
    emit chartFieldsChanged();
}

void CollectionPromptsCubit::updateFromDetailChatAssistant(
    const ChatAssistantDetailEntity& detail) {
    setInstructionRows(detail.customInstructions.value_or(QList<CustomInstructionEntity>()));
    setChartRows(detail.charts.value_or(QList<ChartEntity>()));
    CollectionPromptsState next = state();
    // Replaces the whole prompt without updatePrompt, so the clearing rules and the reset of
    // content do not apply, and no field is checked on loading.
    next.promptAIParam = detail.toPromptAIParam();
    emitState(std::move(next));
}

// Passing no entries leaves one blank row in each list; the prompt in the state is not touched.
void CollectionPromptsCubit::startNewAssistant() {
    setInstructionRows({});
    setChartRows({});
}

void CollectionPromptsCubit::addCustomInstructionRow() {
    // The limit applies to adding by hand. A loaded assistant with more rows keeps them all but
    // cannot get another.
    if (m_instructions.size() >= maxRows) {
        emitEffect(Effect::toastError(qtTrId("assistant_max_instruction")));
        return;
    }
    m_instructions.append(new CustomInstructionFieldEntity({}, this));
    emit customInstructionFieldsChanged();
}

// An index out of range is ignored. The last row can be removed too, which leaves the list empty.
// The prompt keeps its entries until the rows are next copied into it.
void CollectionPromptsCubit::removeCustomInstructionRow(int index) {
    if (index < 0 || index >= m_instructions.size())
        return;
    // deleteLater keeps the row alive until control returns to the event loop, so it still exists
    // while the signal below goes out.
    m_instructions.takeAt(index)->deleteLater();
    emit customInstructionFieldsChanged();
}

void CollectionPromptsCubit::addChartRow() {
    if (m_charts.size() >= maxRows) {
        emitEffect(Effect::toastError(qtTrId("assistant_max_chart")));
        return;
    }
    m_charts.append(new ChartFieldEntity({}, this));
    emit chartFieldsChanged();
}

void CollectionPromptsCubit::removeChartRow(int index) {
    if (index < 0 || index >= m_charts.size())
        return;
    m_charts.takeAt(index)->deleteLater();
    emit chartFieldsChanged();
}

void CollectionPromptsCubit::updateInstructionFromController() {
    PromptAIParam::Changes changes;
    // With all rows empty this is an empty list, not an unset value, so it replaces the
    // instructions stored before.
    changes.customInstructions = entriesOf<CustomInstructionEntity>(m_instructions);
    updatePrompt(std::move(changes));
}

void CollectionPromptsCubit::updateChartFromController() {
    PromptAIParam::Changes changes;
    changes.charts = entriesOf<ChartEntity>(m_charts);
    updatePrompt(std::move(changes));
}

// Looks at the row objects rather than the prompt, so it sees text that has not been copied yet.
bool CollectionPromptsCubit::validateCustomInstruction() const {
    return rowsComplete(m_instructions);
}

bool CollectionPromptsCubit::validateChart() const {
    return rowsComplete(m_charts);
}

bool CollectionPromptsCubit::validateForm() {
    // All checks run before the first return, so the user sees every field message at once.
    CollectionPromptsState checked = checkedFields(state());
    const bool fieldsValid = checked.nameError.isEmpty() && checked.storeError.isEmpty() &&
                             checked.scheduleDayError.isEmpty() &&
                             checked.scheduleStartError.isEmpty() &&
                             checked.scheduleEndError.isEmpty();
    // Refers into checked, so everything read from it has to be worked out before checked is moved
    // into emitState.
    const PromptAIParam& prompt = checked.promptAIParam;
    const bool shippingComplete = prompt.validateShippingQuestion();
    // Answering no is an answer; only an unset choice fails.
    const bool productAnswered = prompt.productRecommendation.has_value();
    const bool instructionsComplete = validateCustomInstruction();
    const bool chartsComplete = validateChart();
    const bool hasFallback = !isEmptyList(prompt.fallback);
    checked.fallbackError = hasFallback
                                ? std::nullopt
                                : std::optional(emptyFieldText("assistant_form_fallback", false));
    emitState(std::move(checked));
    // Copied after the checked state is out, so the copy builds on it. These writes touch none of
    // the checked fields, so the messages just set remain. The copying takes place even when the
    // form is incomplete.
    updateInstructionFromController();
    updateChartFromController();
    // These faults already have a message at their field, so no toast is added.
    if (!fieldsValid || !hasFallback)
        return false;
    // Names the first gap in this order: with the product question unanswered and a chart row half
    // filled, the toast is about the product.
    const char* toast = !shippingComplete       ? "assistant_form_shipping_incomplete"
                        : !productAnswered      ? "assistant_form_product_unanswered"
                        : !instructionsComplete ? "assistant_form_instruction_incomplete"
                        : !chartsComplete       ? "assistant_form_chart_incomplete"
                                                : nullptr;
    if (!toast)
        return true;
    // Shown for 5 s: the payload is the toast's length in seconds.
    Effect effect = Effect::toastError(qtTrId(toast));
    effect.payload = 5;
    emitEffect(effect);
    return false;
}

// Writing a fallback through updatePrompt does not recheck this message, so it stays until this
// call or the next validateForm.
void CollectionPromptsCubit::clearFallbackError() {
    CollectionPromptsState next = state();
    next.fallbackError.reset();
    emitState(std::move(next));
}
