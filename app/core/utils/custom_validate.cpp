/*
 * Checks typed form values and reads loosely typed JSON values, without keeping state between
 * calls. A validator returns the first rule broken, or nothing. The four password predicates serve
 * both passwordRules, which reports them as flags, and passwordErrors, which lists the unmet ones;
 * password returns the head of that list, so the order of the appends decides which error is
 * reported. The JSON helpers judge a value by its text form.
 */
#include "core/utils/custom_validate.h"

#include "core/utils/json_text_form.h"

namespace {

// Only ASCII capitals count: "Ä" does not meet this rule, but it does count as a special character
// below.
bool hasCapitalLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool hasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whatever is no ASCII letter or digit counts, so a blank or "é" is enough.
bool hasSpecialCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const bool letterOrDigit =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        return !letterOrDigit;
    });
}

// Both bounds are inclusive. Four emoji stored as surrogate pairs already reach the minimum of 8.
bool hasPasswordLength(const QString& text) {
    return text.size() >= CustomValidate::kPasswordMinLength &&
           text.size() <= CustomValidate::kPasswordMaxLength;
}

} // namespace

std::optional<ValidationError> CustomValidate::validateNotNull(const QString& text) {
    if (text.isEmpty())
        return ValidationError::required;
    return std::nullopt;
}

std::optional<ValidationError> CustomValidate::validateEmail(const QString& text) {
    if (text.isEmpty())
        return ValidationError::required;
    if (!emailRegExp().match(text).hasMatch())
        return ValidationError::emailInvalid;
    return std::nullopt;
}

std::optional<ValidationError> CustomValidate::password(const QString& text,
                                                        bool isCurrentPassword) {
    if (text.isEmpty())
        return ValidationError::required;
    if (isCurrentPassword)
        return std::nullopt;
    const QList<ValidationError> unmet = passwordErrors(text);
    if (!unmet.isEmpty())
        return unmet.first();
    return std::nullopt;
}

CustomValidate::PasswordRules CustomValidate::passwordRules(const QString& text) {
    // The values fill PasswordRules by position. All four are bool, so a changed order would still
    // compile and mark the wrong rules.
    return {hasPasswordLength(text), hasCapitalLetter(text), hasDigit(text),
            hasSpecialCharacter(text)};
}

QList<ValidationError> CustomValidate::passwordErrors(const QString& text) {
    QList<ValidationError> unmet;
    if (!hasPasswordLength(text))
        unmet.append(ValidationError::passwordLength);
    if (!hasCapitalLetter(text))
        unmet.append(ValidationError::passwordCapital);
    if (!hasDigit(text))
        unmet.append(ValidationError::passwordDigit);
    if (!hasSpecialCharacter(text))
        unmet.append(ValidationError::passwordSpecial);
    return unmet;
}

std::optional<ValidationError> CustomValidate::category(const QString& text) {
    if (text.trimmed().isEmpty())
        return ValidationError::required;
    // Trimming serves only the test for emptiness: ten letters followed by six blanks make 16
    // units and fail.
    if (text.size() <= kCategoryMaxLength)
        return std::nullopt;
    return ValidationError::categoryLength;
}

bool CustomValidate::isHTML(const QString& text) {
    // "<>" and "a < b > c" both match, "a < b" does not, because a closing ">" is required.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::MultilineOption);
    return tag.match(text).hasMatch();
}

bool CustomValidate::nullOrEmpty(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return true;
    const QString text = json_text_form::of(value);
    // The string "null" is treated like a JSON null, so parseStringFromJson turns it into an empty
    // text.
    return text.isEmpty() || text == u"null";
}

QString CustomValidate::parseStringFromJson(const QJsonValue& value) {
    return nullOrEmpty(value) ? QString() : json_text_form::of(value);
}

const QRegularExpression& CustomValidate::urlRegExp() {
    static const QRegularExpression url(QStringLiteral(
        R"(((https?:www\.)|(https?:\/\/)|(www\.))[-a-zA-Z0-9@:%._\+~#=]{1,256}\.[a-zA-Z0-9]{1,6})"
        R"((:[0-9]{1,5})?(\/[-a-zA-Z0-9()@:;%_\+.~#?&\/=]*)?)"));
    return url;
}

const QRegularExpression& CustomValidate::emailRegExp() {
    // Local part: dot-joined runs without specials and blanks, or a quoted string. Domain: a
    // bracketed IPv4 address, or dot-terminated labels and a top level of two or more letters.
    static const QRegularExpression email(
        QRegularExpression::anchoredPattern(QStringLiteral(
            R"(((?:[^<>()\[\]\\.,;:\s@"]+(?:\.[^<>()\[\]\\.,;:\s@"]+)*)|(?:".+")))"
            R"(@)"
            R"(((?:\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(?:(?:[a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))")),
        QRegularExpression::UseUnicodePropertiesOption);
    return email;
}
