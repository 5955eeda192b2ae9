/*
 * Walks a JSON value recursively and rebuilds it with its date-time texts moved. Arrays and
 * objects are copied item by item with their keys unchanged, and numbers, booleans, nulls and
 * other texts come back as they were.
 */
#include "world/seed_dates.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString shiftText(const QString& text, qint64 seconds) {
    static const QRegularExpression dateTime(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d)([T ])(\d\d:\d\d:\d\d)(\.\d+)?(Z|[+-]\d\d:\d\d)?$)"));
    const auto found = dateTime.match(text);
    // The pattern must match the whole text, so a date inside a sentence, or a date without a
    // time, stays as it is.
    if (!found.hasMatch())
        return text;
    // The zone stays as written, so the shift is plain arithmetic on the written time.
    const QDateTime written(QDate::fromString(found.captured(1), Qt::ISODate),
                            QTime::fromString(found.captured(3), Qt::ISODate), Qt::UTC);
    // Digits can fit the pattern and still name no real date, such as month 13.
    if (!written.isValid())
        return text;
    // Twenty seconds on "2024-05-02T23:59:50+07:00" gives "2024-05-03T00:00:10+07:00"; separator,
    // fraction and zone are put back as captured.
    const QDateTime moved = written.addSecs(seconds);
    return moved.date().toString(Qt::ISODate) + found.captured(2) +
           moved.time().toString(QStringLiteral("HH:mm:ss")) + found.captured(4) +
           found.captured(5);
}

} // namespace

QJsonValue shiftSeedDates(const QJsonValue& value, qint64 seconds) {
    if (seconds == 0)
        return value;
    if (value.isString())
        return shiftText(value.toString(), seconds);
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(shiftSeedDates(item, seconds));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), shiftSeedDates(it.value(), seconds));
        return out;
    }
    return value;
}
