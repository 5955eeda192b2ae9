/*
 * Picks the validator for an input type and turns its finding into a message in the caller's
 * language, and formats the two length counters. Nothing is stored between calls.
 */
#include "input_rules.h"

#include "core/utils/custom_validate.h"
#include "html_sanitiser.h"
#include "l10n/app_localizations.h"
#include "texts/validation_texts.h"

namespace input_rules {

std::optional<QString> check(InputType type, const QString& text, bool currentPassword,
                             const AppLocalizations& l10n) {
    switch (type) {
    case InputType::text:
        // Blank text is answered here, before the markup rule, so an empty field gets the
        // "required" message.
        if (text.trimmed().isEmpty())
            return l10n.text("validate_required");
        return markupMessage(text, l10n);
    case InputType::email:
        return validationText(CustomValidate::validateEmail(text), l10n);
    case InputType::password:
        return validationText(CustomValidate::password(text, currentPassword), l10n);
    case InputType::category:
        return validationText(CustomValidate::category(text), l10n);
    }
    // Reached only by a value outside the enumerators, which a cast from int can produce; it
    // counts as valid.
    return std::nullopt;
}

std::optional<QString> markupMessage(const QString& text, const AppLocalizations& l10n) {
    if (HtmlSanitiser::rejects(text))
        return l10n.text("validate_html_not_permitted");
    return std::nullopt;
}

QString categoryCounter(qsizetype length) {
    if (length < 1 || length > CustomValidate::kCategoryMaxLength)
        return {};
    return QStringLiteral("%1/%2").arg(length).arg(CustomValidate::kCategoryMaxLength);
}

QString limitCounter(qsizetype length, int maximum) {
    // With a maximum of 50, length 49 shows nothing and 52 shows "52/50". Without the first test,
    // empty text with maximum 0 would show "0/0".
    if (maximum <= 0 || length < maximum)
        return {};
    return QStringLiteral("%1/%2").arg(length).arg(maximum);
}

} // namespace input_rules
