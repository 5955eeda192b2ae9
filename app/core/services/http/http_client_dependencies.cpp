/*
 * Waits on a QCoro timer, which suspends the coroutine without blocking the event loop.
 */
#include "core/services/http/http_client_dependencies.h"

#include <QCoro/QCoroTimer>

RetryDelay sleepingRetryDelay() {
    return [](std::chrono::milliseconds delay) { return QCoro::sleepFor(delay); };
}
