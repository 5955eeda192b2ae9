#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// A backend time labelled "WIB", whatever zone this computer is in: every screen that writes
// " WIB" reads the time and writes the text from here. The backend writes its own wall clock,
// which is WIB, when it gives a time without a zone: that clock is shown as written. A time with
// a zone or an offset is shown as Jakarta's (UTC+7) time of that moment.
namespace wib_time {

// Jakarta's zone; a fixed UTC+7 where the system has no zone database.
QTimeZone zone();
// The backend time in Jakarta's zone, or none when the text is no date.
std::optional<QDateTime> read(const QString& date);
// "HH:mm WIB" of a backend time; " WIB" alone when the text is no date.
QString clock(const QString& date);
// "dd-MM-y" of a backend time, its day in WIB; empty when the text is no date.
QString day(const QString& date);

} // namespace wib_time
