#include "feature/domain/entities/record_json.h"

namespace record_json {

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
