/*
 * Turns a JSON value into a list of objects: the list itself is checked here, each element by
 * json::toObject, which gets the same key.
 */
#include "core/utils/safe_parser.h"

#include "core/utils/json_reader.h"

#include <QJsonArray>

QList<QJsonObject> SafeParser::jsonToListMap(const QJsonValue& value, QLatin1StringView key) {
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        throw JsonTypeError(QString(key), QStringLiteral("a list"));
    QList<QJsonObject> out;
    for (const QJsonValue& element : value.toArray())
        out.append(json::toObject(element, key));
    return out;
}
