/*
 * Turns an EndpointCall into one HTTP request on the shared client and its reply into a JSON
 * object; the endpoint methods build the call and hand it to send.
 */
#include "feature/data/remote/api_service.h"

#include "core/exceptions/argument_error.h"
#include "core/services/http/api_reply.h"
#include "core/services/http/base_api_service.h"
#include "feature/data/remote/endpoint_call.h"

namespace {

// A plain function, not a coroutine: it returns the client's own task. The query is built first,
// before the path is moved out of the call.
QCoro::Task<ApiReply> dispatch(BaseApiService& client, EndpointCall call) {
    ApiQuery query = call.fullQuery();
    RequestOptions options{{}, std::move(query), call.storesUserWork};
    switch (call.verb) {
    case EndpointCall::Verb::get:
        return client.get(std::move(call.route.path), std::move(options.query));
    case EndpointCall::Verb::post:
        return client.post(std::move(call.route.path), std::move(call.body), std::move(options));
    case EndpointCall::Verb::put:
        return client.put(std::move(call.route.path), std::move(call.body), std::move(options));
    case EndpointCall::Verb::deleteRequest:
        return client.deleteRequest(std::move(call.route.path), std::move(call.body),
                                    std::move(options));
    }
    Q_UNREACHABLE();
}

} // namespace

ApiService::ApiService(BaseApiService& client)
    : m_client(client) {}

void ApiService::setBaseUrl(const QUrl& url) {
    BaseApiService::setBaseUrl(url);
}

QCoro::Task<QJsonObject> ApiService::send(EndpointCall call) {
    // Thrown inside the coroutine, so the caller sees it on awaiting the task, not at the call.
    if (call.refusal)
        throw ArgumentError(*call.refusal);
    QCoro::Task<ApiReply> request = dispatch(m_client, std::move(call));
    const ApiReply reply = co_await std::move(request);
    co_return successBody(reply);
}
