/*
 * Builds EndpointCall values and their queries. The verb factories funnel into one local helper
 * that moves the parts into place, while a refused call takes a separate path and carries just its
 * reason. The merged query is worked out on request from the route's items and the call's own, so
 * neither stored query changes.
 */
#include "feature/data/remote/endpoint_call.h"

#include <QJsonDocument>

namespace {

EndpointCall make(EndpointCall::Verb verb, ApiRoute route, RequestBody body,
                  ApiQuery query = ApiQuery()) {
    EndpointCall call;
    call.verb = verb;
    call.route = std::move(route);
    call.query = std::move(query);
    call.body = std::move(body);
    return call;
}

} // namespace

EndpointCall EndpointCall::get(ApiRoute route, ApiQuery query) {
    return make(Verb::get, std::move(route), {}, std::move(query));
}

EndpointCall EndpointCall::post(ApiRoute route, RequestBody body) {
    return make(Verb::post, std::move(route), std::move(body));
}

EndpointCall EndpointCall::post(ApiRoute route, const QJsonObject& body) {
    return make(Verb::post, std::move(route), QJsonDocument(body));
}

EndpointCall EndpointCall::put(ApiRoute route, const QJsonObject& body) {
    return make(Verb::put, std::move(route), QJsonDocument(body));
}

EndpointCall EndpointCall::deleteRequest(ApiRoute route, RequestBody body) {
    return make(Verb::deleteRequest, std::move(route), std::move(body));
}

EndpointCall EndpointCall::deleteRequest(ApiRoute route, const QJsonObject& body) {
    return make(Verb::deleteRequest, std::move(route), QJsonDocument(body));
}

// Verb and route keep their defaults, so the refusal is what tells this from a real GET; check it
// before sending.
EndpointCall EndpointCall::refused(QString reason) {
    EndpointCall call;
    call.refusal = std::move(reason);
    return call;
}

// Callable on a temporary or moved call, such as a factory's result; the flag is set before the
// object is moved out.
EndpointCall EndpointCall::keepingNoUserWork() && {
    storesUserWork = false;
    return std::move(*this);
}

ApiQuery EndpointCall::fullQuery() const {
    if (route.query.items().isEmpty())
        return query;
    ApiQuery out = route.query;
    for (const ApiQuery::Item& item : query.items()) {
        // The test order keeps three forms apart: a value is copied, a valueless item flagged null
        // stays null, and the rest become bare keys.
        if (item.value)
            out.add(item.key, *item.value);
        else if (item.isNull)
            out.addNullable(item.key, std::nullopt);
        else
            out.addBare(item.key);
    }
    return out;
}

ApiQuery queryInOrder(const QJsonObject& record, const QStringList& keys) {
    return ApiQuery::fromJson(record, keys, ApiQuery::Nulls::bareKey);
}
