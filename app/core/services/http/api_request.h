#pragma once

#include "core/services/http/api_path.h"
#include "core/services/http/api_query.h"
#include "core/services/http/multipart_form.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <variant>

// No body, a JSON map or list, or a multipart form.
using RequestBody = std::variant<std::monostate, QJsonDocument, MultipartForm>;

// Per-request options of a verb that sends a body.
struct RequestOptions {
    QByteArray contentType;
    ApiQuery query = ApiQuery();
    bool storesUserWork = true;
};

// A request as the request steps see it, complete enough to be sent again: the base URL is
// fixed when the request is built, so a later base-URL change does not move it.
struct ApiRequest {
    QByteArray method;
    QUrl baseUrl;
    ApiPath path;
    ApiQuery query;
    RequestBody body;
    QByteArray contentType;
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Earlier sendings of this request by the retry step.
    int attempt = 0;
    // Set when the request is sent again after a session renewal.
    bool resentAfterRenewal = false;
    // The login session of the request's first sending; retries and resendings keep it
    // (see AuthInterceptor).
    std::optional<quint64> sessionEpoch;
    // The access token of the latest sending, none when it went without one.
    std::optional<QString> sentToken;
    // False for a request that changes data but keeps nothing the user made (a sign-in, a
    // session renewal, a list read by POST): whether it arrived leaves nothing of the user's
    // in doubt, so a lost answer to it is a plain failure.
    bool storesUserWork = true;

    // Base URL + encoded path, then "?" and the encoded query when it writes anything.
    QUrl url() const;

    std::optional<QByteArray> header(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
    // Any method but GET, HEAD and OPTIONS: sent twice, it would do its change twice.
    bool changesData() const { return method != "GET" && method != "HEAD" && method != "OPTIONS"; }
    // A write of something the user made: a lost answer leaves it unknown whether it is stored.
    bool writesUserWork() const { return changesData() && storesUserWork; }
};
