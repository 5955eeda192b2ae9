#pragma once

#include "core/services/http/multipart_form.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <variant>

// One query parameter; a parameter without a value is sent as the bare key.
struct QueryParameter {
    QString key;
    std::optional<QString> value;
};
using QueryParameters = QList<QueryParameter>;

// No body, a JSON map or list, or a multipart form.
using RequestBody = std::variant<std::monostate, QJsonDocument, MultipartForm>;

// Per-request options of a verb.
struct RequestOptions {
    QByteArray contentType;
};

// A request as the request steps see it, complete enough to be sent again: the base URL is
// fixed when the request is built, so a later base-URL change does not move it.
struct ApiRequest {
    QByteArray method;
    QUrl baseUrl;
    QString path;
    QueryParameters query;
    RequestBody body;
    QByteArray contentType;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Earlier sendings of this request by the retry step.
    int attempt = 0;
    // Set when the request is sent again after a session renewal.
    bool resentAfterRenewal = false;
    // The login session the request was sent under (see AuthInterceptor).
    quint64 sessionEpoch = 0;

    // Base URL + path, then the query after "?" (or "&" when the path has one already).
    QUrl url() const;

    std::optional<QByteArray> header(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
};

// key=value pairs joined by "&" in the given order, each part percent-encoded as a query
// component; a parameter without a value is written as its key alone.
QByteArray encodeQuery(const QueryParameters& query);
