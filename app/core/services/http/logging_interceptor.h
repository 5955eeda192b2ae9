#pragma once

#include "core/services/http/request_step.h"

class SessionTokenStore;

// The header step of the renewal client: the same headers as the authentication step and
// no handling of failures. It writes no log.
class LoggingInterceptor : public RequestStep {
public:
    explicit LoggingInterceptor(SessionTokenStore& tokens);

    QCoro::Task<> onRequest(ApiRequest& request) override;
    QCoro::Task<StepOutcome> onError(TransportError error, ApiRequest request) override;

private:
    SessionTokenStore& m_tokens;
};
