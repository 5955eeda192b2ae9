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

// The statuses with which the backend refuses the refresh token; any other failure says
// nothing about the session.
bool isRefusal(int statusCode) {
    return statusCode == 400 || statusCode == 401 || statusCode == 403 || statusCode == 422;
}

// Whether the session that `sent` belongs to is still the stored one: a sign-out forgets the
// refresh token and a sign-in brings another.
QCoro::Task<bool> stillStored(SessionTokenStore& tokens, QString sent) {
    try {
        co_return co_await tokens.getRefreshToken() == sent;
    } catch (const SecureStorageException&) {
    }
    // Unknown is not the same session: nothing is written over it.
    co_return false;
}

QCoro::Task<RenewalOutcome> tryRenew(HttpClientDependencies dependencies) {
    SessionTokenStore& tokens = *dependencies.tokens;
    std::optional<QString> refreshToken;
    try {
        refreshToken = co_await tokens.getRefreshToken();
    } catch (const SecureStorageException&) {
        co_return RenewalOutcome{RenewalResult::sessionUnreadable, std::nullopt};
    }
    if (!refreshToken)
        co_return RenewalOutcome{RenewalResult::refused, std::nullopt};

    BaseApiService client(dependencies);
    std::vector<std::shared_ptr<RequestStep>> steps;
    steps.push_back(std::make_shared<LoggingInterceptor>(tokens));
    steps.push_back(std::make_shared<RetryInterceptor>(client, RetryPolicy::renewalClient(),
                                                       dependencies.retryDelay));
    client.setInterceptors(std::move(steps));

    // Dispatched rather than posted, so a failure keeps its kind and reply.
    ApiRequest request =
        client.makeRequest("POST", sessionRenewalPath(), refreshBody(*refreshToken));
    request.storesUserWork = false;
    std::optional<ApiReply> reply;
    std::optional<TransportError> failure;
    try {
        reply = co_await client.dispatch(std::move(request));
    } catch (const TransportError& error) {
        failure = error;
    }
    // A refusal for an ended session must not end the next one either.
    if (!co_await stillStored(tokens, *refreshToken))
        co_return RenewalOutcome{RenewalResult::sessionEnded, std::nullopt};
    if (failure) {
        const int status = failure->reply() ? failure->reply()->statusCode : 0;
        if (isRefusal(status))
            co_return RenewalOutcome{RenewalResult::refused, std::nullopt};
        co_return RenewalOutcome{RenewalResult::unreachable, std::move(failure)};
    }
    // The statuses that arrive as a reply are 2xx, 400 and 422: another success has no token.
    if (reply->statusCode != 200)
        co_return RenewalOutcome{RenewalResult::refused, std::nullopt};

    const QJsonObject body = json::toObject(reply->body, bodyKey);
    const std::optional<QString> token = json::optString(body, tokenField);
    const std::optional<QString> nextRefresh = json::optString(body, refreshTokenField);
    if (!token && !nextRefresh)
        co_return RenewalOutcome{RenewalResult::refused, std::nullopt};
    if (token)
        co_await tokens.setToken(*token);
    // The session may have ended while the token was written.
    if (!co_await stillStored(tokens, *refreshToken))
        co_return RenewalOutcome{RenewalResult::sessionEnded, std::nullopt};
    if (nextRefresh)
        co_await tokens.setRefreshToken(*nextRefresh);
    co_return RenewalOutcome{RenewalResult::renewed, std::nullopt};
}

} // namespace

ApiPath sessionRenewalPath() {
    return ApiPath("auth/refresh-token");
}

QCoro::Task<RenewalOutcome> renewSession(HttpClientDependencies dependencies) {
    try {
        co_return co_await tryRenew(std::move(dependencies));
    } catch (...) {
    }
    // A 200 whose body does not decode: no new token.
    co_return RenewalOutcome{RenewalResult::refused, std::nullopt};
}
