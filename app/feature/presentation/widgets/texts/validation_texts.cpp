/*
 * Turns broken input rules into sentences through one lookup key per rule. The single-error form
 * holds the mapping, and the optional and list forms both go through it, so a new rule needs its
 * case only there.
 */
#include "texts/validation_texts.h"

#include "l10n/app_localizations.h"

QString validationText(ValidationError error, const AppLocalizations& l10n) {
    switch (error) {
    case ValidationError::required:
        return l10n.text("validate_required");
    case ValidationError::emailInvalid:
        return l10n.text("validate_email_invalid");
    case ValidationError::passwordLength:
        return l10n.text("validate_password_length");
    case ValidationError::passwordCapital:
        return l10n.text("validate_password_capital");
    case ValidationError::passwordDigit:
        return l10n.text("validate_password_digit");
    case ValidationError::passwordSpecial:
        return l10n.text("validate_password_special");
    case ValidationError::categoryLength:
        return l10n.text("validate_category_length");
    }
    // Reached only by a value outside the cases above. The result is a null QString, which the
    // optional form still passes on as a present but empty text.
    return {};
}

std::optional<QString> validationText(std::optional<ValidationError> error,
                                      const AppLocalizations& l10n) {
    if (!error)
        return std::nullopt;
    return validationText(*error, l10n);
}

QStringList validationTexts(const QList<ValidationError>& errors, const AppLocalizations& l10n) {
    QStringList texts;
    // One text per error in the same order, duplicates included; no errors give an empty list.
    for (ValidationError error : errors)
        texts.append(validationText(error, l10n));
    return texts;
}
