/*
 * Builds requests, runs them through an ordered list of steps and the network, and turns a final
 * failure into the exception the caller sees. A verb goes through makeRequest, send and dispatch:
 * the steps prepare the request in list order, and after a failure they are asked in the same
 * order until one settles it. dispatch lets TransportError through, so code that calls it directly
 * gets the raw failure; the translation happens in send alone. The options sit in one process-wide
 * slot, while each client holds its own steps.
 */
#include "core/services/http/base_api_service.h"

#include "core/exceptions/server_exception.h"
#include "core/exceptions/session_ended_error.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "core/services/http/auth_interceptor.h"
#include "core/services/http/http_transport.h"
#include "core/services/http/network_access.h"
#include "core/services/http/request_step.h"
#include "core/services/http/retry_interceptor.h"

namespace {

// Empty until a client is built or options() is called; the constructor takes the empty state as
// its sign to read appHostUrl.
std::optional<HttpClientOptions>& sharedOptions() {
    static std::optional<HttpClientOptions> options;
    return options;
}

} // namespace

BaseApiService::BaseApiService(HttpClientDependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    // Filled in before the dependencies are copied into the authentication step, so that step gets
    // the same manager as the client.
    if (!m_dependencies.network)
        m_dependencies.network = &sharedNetworkAccessManager();
    // Skipped when the slot is already filled: after an early setBaseUrl() the first client keeps
    // that address and does not call appHostUrl.
    if (!sharedOptions()) {
        HttpClientOptions options;
        if (m_dependencies.appHostUrl)
            options.baseUrl = m_dependencies.appHostUrl();
        sharedOptions() = options;
    }
    std::vector<std::shared_ptr<RequestStep>> steps;
    steps.push_back(std::make_shared<AuthInterceptor>(*this, m_dependencies));
    steps.push_back(std::make_shared<RetryInterceptor>(*this, RetryPolicy::mainClient(),
                                                       m_dependencies.retryDelay));
    setInterceptors(std::move(steps));
}

BaseApiService::~BaseApiService() = default;

void BaseApiService::setInterceptors(std::vector<std::shared_ptr<RequestStep>> steps) {
    m_steps = std::move(steps);
}

void BaseApiService::setBaseUrl(const QUrl& url) {
    options().baseUrl = url;
}

HttpClientOptions& BaseApiService::options() {
    if (!sharedOptions())
        sharedOptions() = HttpClientOptions{};
    return *sharedOptions();
}

ApiRequest BaseApiService::makeRequest(QByteArray method, ApiPath path, RequestBody body,
                                       RequestOptions requestOptions) const {
    ApiRequest request;
    request.method = std::move(method);
    request.baseUrl = options().baseUrl;
    request.path = std::move(path);
    request.query = std::move(requestOptions.query);
    request.body = std::move(body);
    request.contentType = std::move(requestOptions.contentType);
    request.storesUserWork = requestOptions.storesUserWork;
    return request;
}

QCoro::Task<ApiReply> BaseApiService::get(ApiPath path, ApiQuery query) {
    RequestOptions requestOptions;
    requestOptions.query = std::move(query);
    co_return co_await send(
        makeRequest("GET", std::move(path), RequestBody(), std::move(requestOptions)));
}

QCoro::Task<ApiReply> BaseApiService::post(ApiPath path, RequestBody data, RequestOptions options) {
    co_return co_await send(
        makeRequest("POST", std::move(path), std::move(data), std::move(options)));
}

QCoro::Task<ApiReply> BaseApiService::put(ApiPath path, RequestBody data, RequestOptions options) {
    co_return co_await send(
        makeRequest("PUT", std::move(path), std::move(data), std::move(options)));
}

QCoro::Task<ApiReply> BaseApiService::deleteRequest(ApiPath path, RequestBody data,
                                                    RequestOptions options) {
    co_return co_await send(
        makeRequest("DELETE", std::move(path), std::move(data), std::move(options)));
}

QCoro::Task<ApiReply> BaseApiService::send(ApiRequest request) {
    // A path that cannot name its data (see ApiPath) is never sent.
    if (!request.path.isSendable())
        throw ServerException::getError(nullptr, TransportErrorKind::unknown);
    std::optional<TransportError> failure;
    try {
        co_return co_await dispatch(std::move(request));
    } catch (const TransportError& error) {
        // Only TransportError is translated; an exception of another type passes to the caller as
        // it is.
        failure = error;
    }
    ServerException error = ServerException::getError(failure->reply(), failure->kind());
    // The unknown outcome is asked first, so a failure that carries both marks is reported as
    // UnknownOutcomeError.
    if (failure->isOutcomeUnknown())
        throw UnknownOutcomeError(error.message(), error.statusCode());
    if (failure->endedTheSession())
        throw SessionEndedError(error.message(), error.statusCode());
    throw error;
}

QCoro::Task<ApiReply> BaseApiService::dispatch(ApiRequest request) {
    // A copy, so the steps stay alive while this request is under way.
    const std::vector<std::shared_ptr<RequestStep>> steps = m_steps;
    // The steps share one request by reference, so a later step and the network see what an
    // earlier step changed. An exception here leaves at once, without an onError call.
    for (const auto& step : steps)
        co_await step->onRequest(request);

    // Kept outside the handler because co_await is not allowed inside a catch block, and onError
    // has to be awaited.
    std::optional<TransportError> failure;
    try {
        // The transport works on its own copy, so a header it drops during a redirect is still on
        // the request given to onError.
        co_return co_await sendOverNetwork(*m_dependencies.network, request, options());
    } catch (const TransportError& error) {
        failure = error;
    }
    for (const auto& step : steps) {
        StepOutcome outcome = co_await step->onError(*failure, request);
        switch (outcome.kind()) {
        case StepOutcome::Kind::resolve:
            co_return outcome.reply();
        case StepOutcome::Kind::reject:
            throw outcome.error();
        case StepOutcome::Kind::next:
            // The next step judges this error, not the first one: if step one answers next(B) to
            // failure A, step two receives B, and B is thrown when no step settles it. The break
            // leaves only the switch.
            failure = outcome.error();
            break;
        }
    }
    throw *failure;
}
