#pragma once

#include <QString>
#include <QTimeZone>

// A time labelled "WIB" is Jakarta's (UTC+7), whatever zone this computer is in: every screen
// that writes " WIB" takes the zone and the text from here.
namespace wib_time {

// Jakarta's zone; a fixed UTC+7 where the system has no zone database.
QTimeZone zone();
// "HH:mm WIB" of a backend time in Jakarta; " WIB" alone when the text is no date.
QString clock(const QString& date);

} // namespace wib_time
