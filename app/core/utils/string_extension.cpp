/*
 * Formats backend text for display, each helper working on its own apart from convertToRupiah,
 * which first strips zeros through replaceZero4. Text that cannot be converted is not an error: an
 * amount comes back as it was, a date as none, initials as a fixed letter. Cuts are made so that a
 * surrogate pair stays whole.
 */
#include "core/utils/string_extension.h"

#include "core/utils/custom_date_utils.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString StringExtension::replaceZero4(const QString& text) {
    // Works on a copy, since remove() changes its string. "12.5000" holds no ".0000" and stays as
    // it is.
    return QString(text).remove(QStringLiteral(".0000"));
}

QString StringExtension::convertToRupiah(const QString& text) {
    bool ok = false;
    const double amount = replaceZero4(text).toDouble(&ok);
    if (!ok || !std::isfinite(amount))
        return text;
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    // With no decimals the amount is rounded: "150000.75" shows as 150.001.
    return indonesian.toCurrencyString(amount, indonesian.currencySymbol(), 0);
}

std::optional<QString>
StringExtension::convertSimpleDateWithTime(const std::optional<QString>& text,
                                           const std::optional<QTimeZone>& zone) {
    if (!text)
        return std::nullopt;
    const auto shown = CustomDateUtils::parseTolerant(*text, zone);
    if (!shown)
        return std::nullopt;
    return QString::number(shown->date().day()) + u' ' + CustomDateUtils::shortMonthName(*shown) +
           u' ' + shown->toString(QStringLiteral("yyyy HH:mm"));
}

QString StringExtension::capitalizeFirstStrict(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

namespace {

// The first character of a word, whole: an emoji or other character beyond the first plane
// is two text units, and half of one draws as a box.
QString firstCharacter(const QString& word) {
    // The word must not be empty, as at(0) needs a character; the caller tests that first.
    return word.left(word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1);
}

} // namespace

QString StringExtension::getFirstWordOfTitle(const QString& text) {
    const QStringList words = text.split(u' ');
    const QString fallback = QStringLiteral("B");
    // Splitting an empty text still gives one empty word, so first() has something to return.
    if (words.first().isEmpty())
        return fallback;
    QString initials = firstCharacter(words.first());
    if (words.size() > 1) {
        if (words.at(1).isEmpty())
            return fallback;
        initials += firstCharacter(words.at(1));
    }
    return initials.toUpper();
}

QString StringExtension::excerpt(const QString& text, qsizetype maxLength) {
    if (text.size() <= maxLength)
        return text;
    // A negative limit counts as 0 and gives an empty text.
    qsizetype end = std::max<qsizetype>(maxLength, 0);
    // With "ab😀" and a limit of 3, the third unit is the first half of the emoji, so the cut moves
    // back to 2 and gives "ab".
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}
