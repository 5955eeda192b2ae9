/*
 * Holds what the last check() or count() found for one input and announces it with a single
 * changed() once the fields are written. Changing the input type judges nothing by itself; the
 * next call does.
 */
#include "input_validation.h"

#include "input_rules.h"
#include "kit_texts.h"
#include "l10n/app_localizations.h"

InputValidation::InputValidation(QObject* parent)
    : QObject(parent) {}

void InputValidation::setInputType(int type) {
    if (type == m_inputType)
        return;
    m_inputType = type;
    emit changed();
}

void InputValidation::check(const QString& text) {
    // The cast relies on both InputType enums listing their values in the same order.
    const auto type = static_cast<input_rules::InputType>(m_inputType);
    // With validation off, the earlier error and message stay as they were.
    if (m_validate) {
        const std::optional<QString> found =
            input_rules::check(type, text, m_currentPassword, kitTexts());
        m_ownError = found.has_value();
        m_message = found.value_or(QString());
    }
    const bool category = type == input_rules::InputType::category;
    m_counter = category ? input_rules::categoryCounter(text.size()) : QString();
    // Inferred, not measured: a category that fails although it is not blank.
    m_lengthExceeded = category && m_ownError && !text.trimmed().isEmpty();
    emit changed();
}

void InputValidation::count(const QString& text) {
    const bool category = m_inputType == Category;
    m_counter = category ? input_rules::categoryCounter(text.size()) : QString();
    emit changed();
}

void InputValidation::leftEmpty(const QString& text) {
    if (!m_validate || m_inputType != Category || !text.trimmed().isEmpty())
        return;
    // m_message is left alone, so shownMessage() can fall back to the initial message.
    m_ownError = true;
    emit changed();
}

QString InputValidation::shownMessage() const {
    if (!m_message.isEmpty())
        return m_message;
    if (!m_initialMessage.isEmpty())
        return m_initialMessage;
    return kitTexts().text("validate_required");
}
