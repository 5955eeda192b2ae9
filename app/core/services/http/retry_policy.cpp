#include "core/services/http/retry_policy.h"

#include "core/services/http/transport_error.h"

RetryPolicy RetryPolicy::mainClient() {
    return {1, {522, 598, 599}};
}

RetryPolicy RetryPolicy::renewalClient() {
    return {
        2,
        {408, 429, 440, 460, 499, 500, 502, 503, 504, 520, 521, 522, 523, 524, 525, 527, 598, 599}};
}

bool RetryPolicy::isRetryable(const TransportError& error) const {
    if (error.isFormatError())
        return false;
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
