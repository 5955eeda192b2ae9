#pragma once

#include "routing/route_request.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The backend's envelope {"status", "message", "data"} and its page of a list.
namespace replies {

RouteReply data(const QJsonValue& data, const QString& message = QStringLiteral("Berhasil"));
RouteReply message(const QString& text);
RouteReply error(int status, const QString& text);
RouteReply notFound(const QString& text = QStringLiteral("Data tidak ditemukan"));
RouteReply badRequest(const QString& text);

QJsonObject envelope(int status, const QString& message);
QJsonArray array(const QList<QJsonObject>& rows);

} // namespace replies

// Page-number paging as every numbered list route does it: pages count from 1 (0 and below
// read as 1), the page size falls back to 10 when the request names none.
struct PageRequest {
    qint64 page = 1;
    qint64 pageSize = 10;

    static PageRequest from(const RouteRequest& request,
                            const QString& sizeKey = QStringLiteral("pageSize"));
    QList<QJsonObject> slice(const QList<QJsonObject>& rows) const;
    bool hasNext(qsizetype total) const { return page * pageSize < total; }
    // The envelope with "data" and the paging keys "page", "page_size", "total", "total_page".
    RouteReply reply(const QList<QJsonObject>& rows) const;
};
