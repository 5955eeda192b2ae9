#pragma once

#include "core/services/http/http_client_dependencies.h"
#include "core/services/http/request_step.h"
#include "core/services/http/retry_policy.h"

#include <memory>

class BaseApiService;

// Sends a failed request again through its own client (all steps run again, so it carries
// the current token) after the pause of its attempt. A multipart body is rebuilt from its
// parts for every sending.
class RetryInterceptor : public RequestStep {
public:
    RetryInterceptor(BaseApiService& client, RetryPolicy policy, RetryDelay delay);

    QCoro::Task<> onRequest(ApiRequest& request) override;
    QCoro::Task<StepOutcome> onError(TransportError error, ApiRequest request) override;

private:
    BaseApiService& m_client;
    std::weak_ptr<const void> m_clientLifetime;
    RetryPolicy m_policy;
    RetryDelay m_delay;
};
