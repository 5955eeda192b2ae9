#pragma once

#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Strict readers for backend JSON. An absent key and a null both read as "no value"; a value
// of the wrong kind throws JsonTypeError naming the key. Integers accept any JSON number and
// keep the integer part, unless read with IntegersOnly.
namespace json {

enum class NumberRule { Truncate, IntegersOnly };

std::optional<qint64> optInt(const QJsonObject& obj, QLatin1StringView key,
                             NumberRule rule = NumberRule::Truncate);
std::optional<double> optDouble(const QJsonObject& obj, QLatin1StringView key);
std::optional<QString> optString(const QJsonObject& obj, QLatin1StringView key);
std::optional<bool> optBool(const QJsonObject& obj, QLatin1StringView key);
std::optional<QJsonObject> optObject(const QJsonObject& obj, QLatin1StringView key);
std::optional<QJsonArray> optArray(const QJsonObject& obj, QLatin1StringView key);

qint64 requireInt(const QJsonObject& obj, QLatin1StringView key,
                  NumberRule rule = NumberRule::Truncate);
// A record's id: a whole number of at least 1. Absent, null, zero, negative, fractional or
// any other kind throws: such an id would name nothing, or another record.
qint64 requireId(const QJsonObject& obj, QLatin1StringView key);
QString requireString(const QJsonObject& obj, QLatin1StringView key);
QJsonObject requireObject(const QJsonObject& obj, QLatin1StringView key);
bool requireBool(const QJsonObject& obj, QLatin1StringView key);

// Lists of plain values; every element must be of the stated kind.
std::optional<QStringList> optTextList(const QJsonObject& obj, QLatin1StringView key);
std::optional<QList<qint64>> optIntList(const QJsonObject& obj, QLatin1StringView key);

// JSON text that must decode to an object or null (null gives no value). Text that is not
// JSON throws JsonFormatError, any other value JsonTypeError, both naming the key.
std::optional<QJsonObject> objectFromText(const QString& text, QLatin1StringView key);

// Reads one bare value (a list element, a whole body) with the same rules.
qint64 toInt(const QJsonValue& value, QLatin1StringView key,
             NumberRule rule = NumberRule::Truncate);
QString toString(const QJsonValue& value, QLatin1StringView key);
QJsonObject toObject(const QJsonValue& value, QLatin1StringView key);

// A nested record, read by its own reader when present and not null.
template <typename T>
std::optional<T> optRecord(const QJsonObject& obj, QLatin1StringView key) {
    if (auto nested = optObject(obj, key))
        return T::fromJson(*nested);
    return std::nullopt;
}

// A list of records, element by element; every element must be an object.
template <typename T>
QList<T> recordList(const QJsonArray& array, QLatin1StringView key) {
    QList<T> out;
    out.reserve(array.size());
    for (const QJsonValue& element : array)
        out.append(T::fromJson(toObject(element, key)));
    return out;
}

template <typename T>
std::optional<QList<T>> optRecordList(const QJsonObject& obj, QLatin1StringView key) {
    if (auto array = optArray(obj, key))
        return recordList<T>(*array, key);
    return std::nullopt;
}

// Writers: an empty optional is written as JSON null, so no key is ever left out.
template <typename T>
QJsonValue value(const std::optional<T>& v) {
    if (!v)
        return QJsonValue(QJsonValue::Null);
    if constexpr (requires { v->toJson(); })
        return v->toJson();
    else
        return QJsonValue(*v);
}

template <typename T>
QJsonArray recordArray(const QList<T>& list) {
    QJsonArray out;
    for (const T& item : list)
        out.append(item.toJson());
    return out;
}

} // namespace json
