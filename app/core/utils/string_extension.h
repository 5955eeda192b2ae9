#pragma once

#include <QString>
#include <QTimeZone>
#include <optional>

// Text helpers for backend values shown on screen.
class StringExtension {
public:
    // "150000.0000" gives "150000".
    static QString replaceZero4(const QString& text);
    // "150000.0000" gives "Rp150.000"; a text that is no number comes back unchanged.
    static QString convertToRupiah(const QString& text);
    // "d MMM yyyy HH:mm" in local time (or the given zone), "5 Jan 2024 09:05"; none for none
    // or a text that is no date.
    static std::optional<QString>
    convertSimpleDateWithTime(const std::optional<QString>& text,
                              const std::optional<QTimeZone>& zone = {});
    // "BUDI" gives "Budi".
    static QString capitalizeFirstStrict(const QString& text);
    // Avatar initials: the first letters of the first two words, upper case; "B" when a word
    // is missing its letter (empty text, leading blank, double blank after the first word).
    static QString getFirstWordOfTitle(const QString& text);
    // At most `maxLength` characters of `text`, never half a surrogate pair: what a one-line
    // place (an inbox row, a notification) shows of a text that can be megabytes long.
    static QString excerpt(const QString& text, qsizetype maxLength);
};
