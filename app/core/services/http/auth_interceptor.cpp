#include "core/services/http/auth_interceptor.h"

#include "core/constants/route_names.h"
#include "core/services/http/base_api_service.h"
#include "core/services/http/renewal_round.h"
#include "core/services/http/session_headers.h"
#include "core/services/http/session_token_store.h"
#include "core/services/http/token_renewal.h"
#include "core/services/navigator_key.h"

#include <QtGlobal>

AuthInterceptor::AuthInterceptor(BaseApiService& client, HttpClientDependencies dependencies)
    : m_client(client)
    , m_dependencies(std::move(dependencies)) {}

AuthInterceptor::~AuthInterceptor() = default;

QCoro::Task<> AuthInterceptor::onRequest(ApiRequest& request) {
    request.sessionEpoch = m_sessionEpoch;
    co_await applySessionHeaders(request, *m_dependencies.tokens);
}

bool AuthInterceptor::startsRenewal(const TransportError& error, const ApiRequest& request) const {
    return error.hasStatus(401) && !request.path.contains(QLatin1String("auth/refresh-token")) &&
           !request.resentAfterRenewal && request.sessionEpoch == m_sessionEpoch;
}

QCoro::Task<StepOutcome> AuthInterceptor::onError(TransportError error, ApiRequest request) {
    if (!startsRenewal(error, request))
        co_return StepOutcome::next(std::move(error));

    if (std::shared_ptr<RenewalRound> round = m_round) {
        const bool renewed = co_await round->wait();
        if (renewed)
            co_return co_await resend(std::move(request));
        co_return StepOutcome::next(std::move(error));
    }

    auto round = std::make_shared<RenewalRound>();
    m_round = round;
    const bool renewed = co_await renewSession(m_dependencies);
    m_round.reset();
    if (renewed) {
        // This request arrived first, so it goes out first; the waiters follow in order.
        QCoro::Task<StepOutcome> own = resend(std::move(request));
        round->finish(true);
        co_return co_await std::move(own);
    }
    ++m_sessionEpoch;
    co_await endSession();
    round->finish(false);
    co_return StepOutcome::next(std::move(error));
}

QCoro::Task<StepOutcome> AuthInterceptor::resend(ApiRequest request) {
    request.resentAfterRenewal = true;
    std::optional<TransportError> failure;
    try {
        co_return StepOutcome::resolve(co_await m_client.dispatch(std::move(request)));
    } catch (const TransportError& error) {
        failure = error;
    }
    co_return StepOutcome::reject(std::move(*failure));
}

QCoro::Task<> AuthInterceptor::endSession() {
    try {
        co_await m_dependencies.tokens->deleteLoginSession();
    } catch (const std::exception&) {
        // The sign-in page is shown and the waiting requests fail all the same.
        qWarning("Failed to delete the login session after a failed renewal");
    }
    NavigatorKey::instance().replaceStack(route_names::loginPage());
}
