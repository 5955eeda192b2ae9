#pragma once

#include "core/services/http/api_request.h"
#include "feature/data/remote/api_url.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// One backend call as an endpoint describes it, before it is sent: verb, route, query and
// body, or the reason it must not be sent at all.
struct EndpointCall {
    enum class Verb { get, post, put, deleteRequest };

    Verb verb = Verb::get;
    ApiRoute route = ApiRoute(ApiPath());
    // Added after the route's own query items.
    ApiQuery query;
    RequestBody body;
    // Set when the arguments cannot make a meaningful request; nothing is sent.
    std::optional<QString> refusal;
    // See ApiRequest::storesUserWork.
    bool storesUserWork = true;

    static EndpointCall get(ApiRoute route, ApiQuery query = ApiQuery());
    static EndpointCall post(ApiRoute route, RequestBody body = {});
    static EndpointCall post(ApiRoute route, const QJsonObject& body);
    static EndpointCall put(ApiRoute route, const QJsonObject& body);
    static EndpointCall deleteRequest(ApiRoute route, RequestBody body = {});
    static EndpointCall deleteRequest(ApiRoute route, const QJsonObject& body);
    static EndpointCall refused(QString reason);

    // This write keeps nothing the user made (a sign-in, a list read by POST).
    EndpointCall keepingNoUserWork() &&;

    // The route's query items followed by the call's own.
    ApiQuery fullQuery() const;
};

// A record's query written as JSON, its keys in the record's own order (JSON objects sort
// their keys); a null value goes out as the bare key.
ApiQuery queryInOrder(const QJsonObject& record, const QStringList& keys);
