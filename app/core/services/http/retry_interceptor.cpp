/*
 * Answers a failure by pausing and dispatching the request again through the same client. The
 * attempt count travels inside the request, so a nested dispatch that fails too meets this step
 * with the raised count, and the chain ends at maxRetries.
 */
#include "core/services/http/retry_interceptor.h"

#include "core/services/http/base_api_service.h"

RetryInterceptor::RetryInterceptor(BaseApiService& client, RetryPolicy policy, RetryDelay delay)
    : m_client(client)
    , m_clientLifetime(client.lifetime())
    , m_policy(std::move(policy))
    , m_delay(std::move(delay)) {}

QCoro::Task<> RetryInterceptor::onRequest(ApiRequest&) {
    co_return;
}

QCoro::Task<StepOutcome> RetryInterceptor::onError(TransportError error, ApiRequest request) {
    const int attempt = request.attempt + 1;
    // With maxRetries 1, the first failure gives attempt 1 and is sent again; the next gives 2 and
    // is passed on.
    if (attempt > m_policy.maxRetries || !m_policy.isRetryable(error, request))
        co_return StepOutcome::next(std::move(error));

    request.attempt = attempt;
    co_await m_delay(RetryPolicy::delayBefore(attempt));
    // The client ended during the pause: the failure stands.
    if (m_clientLifetime.expired())
        co_return StepOutcome::next(std::move(error));
    std::optional<TransportError> failure;
    try {
        co_return StepOutcome::resolve(co_await m_client.dispatch(std::move(request)));
    } catch (const TransportError& again) {
        // The later failure replaces the one this step was given.
        failure = again;
    }
    co_return StepOutcome::next(std::move(*failure));
}
