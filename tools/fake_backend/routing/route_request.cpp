/*
 * Reads path and query values of a request as typed values and packs JSON replies. Text that is no
 * integer ends as nothing or as the caller's fallback, so a bad id can be told from the id 0.
 */
#include "routing/route_request.h"

#include <QJsonDocument>

std::optional<qint64> RouteRequest::idParam(const QString& name) const {
    bool ok = false;
    const qint64 id = params.value(name).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<QString> RouteRequest::queryText(const QString& key) const {
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

qint64 RouteRequest::queryInt(const QString& key, qint64 fallback) const {
    bool ok = false;
    // An absent key becomes empty text here, which fails to parse, so both cases reach `fallback`.
    const qint64 value = queryText(key).value_or(QString()).toLongLong(&ok);
    return ok ? value : fallback;
}

RouteReply RouteReply::json(int status, const QJsonObject& object) {
    return {status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}
