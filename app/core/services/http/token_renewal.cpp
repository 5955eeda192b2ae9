#include "core/services/http/token_renewal.h"

#include "core/exceptions/secure_storage_exception.h"
#include "core/services/http/base_api_service.h"
#include "core/services/http/logging_interceptor.h"
#include "core/services/http/retry_interceptor.h"
#include "core/services/http/session_token_store.h"
#include "core/utils/json_reader.h"

#include <QJsonObject>

namespace {

const QString refreshTokenKey = QStringLiteral("refresh_token");
constexpr QLatin1StringView bodyKey("body");
constexpr QLatin1StringView tokenField("token");
constexpr QLatin1StringView refreshTokenField("refresh_token");

// Built outside the coroutine: GCC 12 rejects an initializer list inside a coroutine frame.
QJsonDocument refreshBody(const QString& refreshToken) {
    return QJsonDocument(QJsonObject{{refreshTokenKey, refreshToken}});
}

QCoro::Task<RenewalResult> tryRenew(HttpClientDependencies dependencies) {
    SessionTokenStore& tokens = *dependencies.tokens;
    std::optional<QString> refreshToken;
    try {
        refreshToken = co_await tokens.getRefreshToken();
    } catch (const SecureStorageException&) {
        co_return RenewalResult::sessionUnreadable;
    }
    if (!refreshToken)
        co_return RenewalResult::refused;

    BaseApiService client(dependencies);
    std::vector<std::shared_ptr<RequestStep>> steps;
    steps.push_back(std::make_shared<LoggingInterceptor>(tokens));
    steps.push_back(std::make_shared<RetryInterceptor>(client, RetryPolicy::renewalClient(),
                                                       dependencies.retryDelay));
    client.setInterceptors(std::move(steps));

    const ApiReply reply = co_await client.post(sessionRenewalPath(), refreshBody(*refreshToken));
    if (reply.statusCode != 200)
        co_return RenewalResult::refused;

    const QJsonObject body = json::toObject(reply.body, bodyKey);
    const std::optional<QString> token = json::optString(body, tokenField);
    const std::optional<QString> nextRefresh = json::optString(body, refreshTokenField);
    if (!token && !nextRefresh)
        co_return RenewalResult::refused;
    if (token)
        co_await tokens.setToken(*token);
    if (nextRefresh)
        co_await tokens.setRefreshToken(*nextRefresh);
    co_return RenewalResult::renewed;
}

} // namespace

ApiPath sessionRenewalPath() {
    return ApiPath("auth/refresh-token");
}

QCoro::Task<RenewalResult> renewSession(HttpClientDependencies dependencies) {
    try {
        co_return co_await tryRenew(std::move(dependencies));
    } catch (...) {
    }
    co_return RenewalResult::refused;
}
