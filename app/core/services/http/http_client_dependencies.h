#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>
#include <chrono>
#include <functional>

class QNetworkAccessManager;
class SessionTokenStore;

// Waits before a retry. Production sleeps; tests pass a clock that records and returns.
using RetryDelay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

RetryDelay sleepingRetryDelay();

// What a backend client is built from. The renewal builds its short-lived client from the
// same dependencies as the client it renews for.
struct HttpClientDependencies {
    QNetworkAccessManager* network = nullptr;
    SessionTokenStore* tokens = nullptr;
    // Read once, when the first client creates the shared options.
    std::function<QUrl()> appHostUrl;
    RetryDelay retryDelay = sleepingRetryDelay();
};
