#pragma once

#include <QJsonValue>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// What a typed value breaks; presentation words it (texts/validation_texts).
enum class ValidationError {
    required,
    emailInvalid,
    passwordLength,
    passwordCapital,
    passwordDigit,
    passwordSpecial,
    categoryLength,
};

// The rules forms apply to what a user types. A validator gives nothing for a valid value,
// otherwise the rule it breaks. Lengths count UTF-16 code units.
class CustomValidate {
public:
    static constexpr int kPasswordMinLength = 8;
    static constexpr int kPasswordMaxLength = 30;
    static constexpr int kCategoryMaxLength = 15;

    // Only the exactly empty text fails; blanks count as a value.
    static std::optional<ValidationError> validateNotNull(const QString& text);
    static std::optional<ValidationError> validateEmail(const QString& text);
    // With isCurrentPassword only presence is tested; otherwise length 8 to 30, then the first
    // unmet of capital letter, digit, special character.
    static std::optional<ValidationError> password(const QString& text,
                                                   bool isCurrentPassword = false);
    // Every unmet password rule, in the order length, capital letter, digit, special character.
    static QList<ValidationError> passwordErrors(const QString& text);
    // Which password rules the text meets, for checklists that mark each rule.
    struct PasswordRules {
        bool length = false;
        bool capitalLetter = false;
        bool digit = false;
        bool specialCharacter = false;
    };
    static PasswordRules passwordRules(const QString& text);
    // Blanks alone fail as empty; the untrimmed text may hold 15 characters.
    static std::optional<ValidationError> category(const QString& text);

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
