#pragma once

#include "recorded_request.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

// What a route handler sees of a request: the recorded request, the path parameters of its
// pattern, the decoded query, the JSON body and the e-mail of the signed-in user (empty on
// public routes).
struct RouteRequest {
    RecordedRequest raw;
    QHash<QString, QString> params;
    QUrlQuery query;
    QJsonObject body;
    QString userEmail;

    QString param(const QString& name) const { return params.value(name); }
    // The parameter as an integer id, or nothing when it is no integer.
    std::optional<qint64> idParam(const QString& name) const;

    // Nothing when the key is absent; a bare key gives the empty text.
    std::optional<QString> queryText(const QString& key) const;
    // The key as an integer, or `fallback` when it is absent, empty or no integer.
    qint64 queryInt(const QString& key, qint64 fallback) const;
};

// One answer of a route: status, content type and body; or an event stream that stays open
// (no length, chunked) and is written to later.
struct RouteReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool eventStream = false;

    static RouteReply json(int status, const QJsonObject& object);
    static RouteReply stream() { return {200, "text/event-stream", {}, true}; }
};
