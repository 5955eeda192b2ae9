#pragma once

#include <QJsonValue>

// Moves every date-time text inside `value` ("2024-05-02T08:15:30+07:00", "2024-05-02
// 08:15:30", with or without zone or fraction) by `seconds`, so a seed written once stays
// recent; the order of events and the way each time is written stay as in the seed.
QJsonValue shiftSeedDates(const QJsonValue& value, qint64 seconds);
