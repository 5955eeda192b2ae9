#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// ISO-8601 date-times as the backend sends them: "2024-01-05", "2024-01-05 10:00",
// "2024-01-05T10:00:00.123Z", "20240105T100000+0700". A text with a zone designator is a UTC
// instant, one without is local time. Fields out of range (month 13, 24:00) are no date.
namespace iso_date_time {

std::optional<QDateTime> parse(const QString& text);
// The same, with a text without a zone designator read as the wall clock of `plainTimesZone`.
std::optional<QDateTime> parse(const QString& text, const QTimeZone& plainTimesZone);

// "2024-01-05T10:00:00.000" for a local time, with a trailing "Z" for a UTC one.
QString toText(const QDateTime& dateTime);

} // namespace iso_date_time
