/*
 * Lets applySessionHeaders prepare the request before it goes out, and passes a failure on
 * unchanged for the next step or the caller.
 */
#include "core/services/http/logging_interceptor.h"

#include "core/services/http/session_headers.h"

LoggingInterceptor::LoggingInterceptor(SessionTokenStore& tokens)
    : m_tokens(tokens) {}

QCoro::Task<> LoggingInterceptor::onRequest(ApiRequest& request) {
    co_await applySessionHeaders(request, m_tokens);
}

QCoro::Task<StepOutcome> LoggingInterceptor::onError(TransportError error, ApiRequest) {
    co_return StepOutcome::next(std::move(error));
}
