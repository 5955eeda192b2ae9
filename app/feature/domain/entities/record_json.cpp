#include "feature/domain/entities/record_json.h"

namespace record_json {

std::optional<QStringList> optTextList(const QJsonObject& obj, QLatin1StringView key) {
    const auto array = json::optArray(obj, key);
    if (!array)
        return std::nullopt;
    QStringList out;
    out.reserve(array->size());
    for (const QJsonValue& element : *array)
        out.append(json::toString(element, key));
    return out;
}

std::optional<QList<qint64>> optIntList(const QJsonObject& obj, QLatin1StringView key) {
    const auto array = json::optArray(obj, key);
    if (!array)
        return std::nullopt;
    QList<qint64> out;
    out.reserve(array->size());
    for (const QJsonValue& element : *array)
        out.append(json::toInt(element, key));
    return out;
}

QJsonValue textArray(const std::optional<QStringList>& list) {
    if (!list)
        return QJsonValue(QJsonValue::Null);
    return QJsonArray::fromStringList(*list);
}

QJsonArray intArray(const QList<qint64>& list) {
    QJsonArray out;
    for (qint64 item : list)
        out.append(item);
    return out;
}

QJsonValue intArray(const std::optional<QList<qint64>>& list) {
    if (!list)
        return QJsonValue(QJsonValue::Null);
    return intArray(*list);
}

QJsonValue carried(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

} // namespace record_json
