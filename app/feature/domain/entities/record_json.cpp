/*
 * Writes optional lists so that a missing list becomes null and a present but empty one becomes
 * [].
 */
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
    // The dereferenced list picks the plain overload above, so this does not recurse.
    return intArray(*list);
}

} // namespace record_json
