#include "core/services/http/retry_policy.h"

#include "core/services/http/api_request.h"
#include "core/services/http/transport_error.h"

RetryPolicy RetryPolicy::mainClient() {
    // A reply sent twice is a reply the buyer reads twice.
    return {1, {522, 598, 599}, false};
}

RetryPolicy RetryPolicy::renewalClient() {
    // A refresh token is good for one renewal: a second sending of one that arrived is only
    // refused, never doubled.
    return {
        2,
        {408, 429, 440, 460, 499, 500, 502, 503, 504, 520, 521, 522, 523, 524, 525, 527, 598, 599},
        true};
}

bool RetryPolicy::isRetryable(const TransportError& error, const ApiRequest& request) const {
    if (error.isFormatError())
        return false;
    if (request.changesData() && !resendsWrites)
        return error.kind() == TransportErrorKind::connectionTimeout;
    switch (error.kind()) {
    case TransportErrorKind::cancel:
        return false;
    case TransportErrorKind::badResponse:
        return !error.reply() || retriedStatuses.contains(error.reply()->statusCode);
    default:
        return true;
    }
}

std::chrono::milliseconds RetryPolicy::delayBefore(int attempt) {
    using namespace std::chrono_literals;
    if (attempt <= 1)
        return 1s;
    if (attempt == 2)
        return 3s;
    return 5s;
}
