/*
 * Builds the JSON replies of the routes: the envelope with status and message, optionally with
 * data, and the paged form of a list. The helpers put the same status into the body and the HTTP
 * reply.
 */
#include "routing/replies.h"

namespace replies {

QJsonObject envelope(int status, const QString& message) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
}

QJsonArray array(const QList<QJsonObject>& rows) {
    QJsonArray out;
    for (const QJsonObject& row : rows)
        out.append(row);
    return out;
}

RouteReply data(const QJsonValue& data, const QString& message) {
    QJsonObject body = envelope(200, message);
    body.insert(QStringLiteral("data"), data);
    return RouteReply::json(200, body);
}

RouteReply message(const QString& text) {
    return RouteReply::json(200, envelope(200, text));
}

RouteReply error(int status, const QString& text) {
    return RouteReply::json(status, envelope(status, text));
}

RouteReply notFound(const QString& text) {
    return error(404, text);
}

RouteReply badRequest(const QString& text) {
    return error(400, text);
}

} // namespace replies

PageRequest PageRequest::from(const RouteRequest& request, const QString& sizeKey) {
    PageRequest out;
    // Both values end up at 1 or more, which slice and the division in reply rely on.
    out.page = std::max<qint64>(1, request.queryInt(QStringLiteral("page"), 1));
    const qint64 size = request.queryInt(sizeKey, 10);
    out.pageSize = size > 0 ? size : 10;
    return out;
}

QList<QJsonObject> PageRequest::slice(const QList<QJsonObject>& rows) const {
    // Page 3 of size 10 starts at row 20, so 25 rows give the last 5; page 4 starts past the end
    // and is empty.
    const qint64 start = (page - 1) * pageSize;
    if (start >= rows.size())
        return {};
    return rows.mid(start, pageSize);
}

RouteReply PageRequest::reply(const QList<QJsonObject>& rows) const {
    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(QStringLiteral("data"), replies::array(slice(rows)));
    body.insert(QStringLiteral("page"), page);
    body.insert(QStringLiteral("page_size"), pageSize);
    body.insert(QStringLiteral("total"), rows.size());
    // Rounds up: 25 rows of 10 make (25 + 9) / 10 = 3 pages, and no rows make 0.
    body.insert(QStringLiteral("total_page"), (rows.size() + pageSize - 1) / pageSize);
    return RouteReply::json(200, body);
}
