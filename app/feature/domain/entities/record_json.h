#pragma once

#include "core/utils/json_reader.h"
#include "core/utils/safe_parser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <optional>

// List readers and writers the records share on top of the strict readers in core/utils.
namespace record_json {

// A reply list: nothing (absent or null) gives an empty list, otherwise every element must be
// an object read by the record's own reader.
template <typename T>
QList<T> toList(const QJsonValue& value, QLatin1StringView key) {
    QList<T> out;
    for (const QJsonObject& element : SafeParser::jsonToListMap(value, key))
        out.append(T::fromJson(element));
    return out;
}

// Writers: an empty list field is written as JSON null.
QJsonValue textArray(const std::optional<QStringList>& list);
QJsonValue intArray(const std::optional<QList<qint64>>& list);
QJsonArray intArray(const QList<qint64>& list);

template <typename T>
QJsonValue recordArray(const std::optional<QList<T>>& list) {
    if (!list)
        return QJsonValue(QJsonValue::Null);
    return json::recordArray(*list);
}

} // namespace record_json
