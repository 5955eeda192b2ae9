#pragma once

#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

class AppLocalizations;

// The rules forms apply to what a user types. A validator gives no message for a valid value,
// otherwise the message in the current language. Lengths count UTF-16 code units.
class CustomValidate {
public:
    static constexpr int kPasswordMinLength = 8;
    static constexpr int kPasswordMaxLength = 30;
    static constexpr int kCategoryMaxLength = 15;

    // Only the exactly empty text fails; blanks count as a value.
    static std::optional<QString> validateNotNull(const QString& text,
                                                  const AppLocalizations& l10n);
    static std::optional<QString> validateEmail(const QString& text, const AppLocalizations& l10n);
    // With isCurrentPassword only presence is tested; otherwise length 8 to 30, then the first
    // unmet of capital letter, digit, special character.
    static std::optional<QString> password(const QString& text, const AppLocalizations& l10n,
                                           bool isCurrentPassword = false);
    // Every unmet password rule, in the order length, capital letter, digit, special character.
    static QStringList getPasswordErrorStringList(const QString& text,
                                                  const AppLocalizations& l10n);
    // Which password rules the text meets, for checklists that mark each rule.
    struct PasswordRules {
        bool length = false;
        bool capitalLetter = false;
        bool digit = false;
        bool specialCharacter = false;
    };
    static PasswordRules passwordRules(const QString& text);
    // Blanks alone fail as empty; the untrimmed text may hold 15 characters.
    static std::optional<QString> category(const QString& text, const AppLocalizations& l10n);

    // A "<", anything but ">", and a ">" anywhere in the text.
    static bool isHTML(const QString& text);
    // Absent, null, or a text form that is empty or "null".
    static bool nullOrEmpty(const QJsonValue& value);
    // The value's text form, or the empty text where nullOrEmpty holds.
    static QString parseStringFromJson(const QJsonValue& value);

    // Web addresses inside message texts, port and path included; every match is one link.
    static const QRegularExpression& urlRegExp();
    // A whole e-mail address: local part "@" domain.
    static const QRegularExpression& emailRegExp();
};
