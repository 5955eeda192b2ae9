#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// What the kit's text fields check. Messages come in the given language; none means valid.
namespace input_rules {

// The rules of the bordered input, by its input type.
enum class InputType { text, email, password, category };

// text: blank is required, rejected markup is not permitted; email, password and category:
// the app's validators (a current password only needs to be present).
std::optional<QString> check(InputType type, const QString& text, bool currentPassword,
                             const AppLocalizations& l10n);
// The form field's own rule, before the caller's validator: rejected markup.
std::optional<QString> markupMessage(const QString& text, const AppLocalizations& l10n);
// The category input's counter: "7/15" while 1 to 15 long, otherwise nothing.
QString categoryCounter(qsizetype length);
// The form field's counter: nothing below the maximum, "50/50" once it is reached.
QString limitCounter(qsizetype length, int maximum);

} // namespace input_rules
