#include "core/services/http/auth_interceptor.h"

#include "core/constants/route_names.h"
#include "core/services/http/base_api_service.h"
#include "core/services/http/session_headers.h"
#include "core/services/http/session_token_store.h"
#include "core/services/http/token_renewal.h"
#include "core/services/ui_context.h"
#include "core/utils/waiting_room.h"

#include <QCryptographicHash>
#include <QtGlobal>
#include <algorithm>

// One renewal under way: the requests that wait for it, and the failure they end with when the
// backend could not be reached.
struct AuthInterceptor::RenewalRound {
    WaitingRoom room;
    std::optional<TransportError> failure;
    bool endedTheSession = false;
};

AuthInterceptor::AuthInterceptor(BaseApiService& client, HttpClientDependencies dependencies)
    : m_client(client)
    , m_clientLifetime(client.lifetime())
    , m_dependencies(std::move(dependencies)) {}

AuthInterceptor::~AuthInterceptor() = default;

QCoro::Task<> AuthInterceptor::onRequest(ApiRequest& request) {
    // Only the first sending is stamped: a retry that goes out after the session ended still
    // belongs to the ended session.
    if (!request.sessionEpoch)
        request.sessionEpoch = m_sessionEpoch;
    co_await applySessionHeaders(request, *m_dependencies.tokens);
}

// A request that went out without a token had no session to renew: its 401 ends nothing (a
// late request of an ended session must not replace the sign-in page being typed on).
bool AuthInterceptor::mayRenew(const TransportError& error, const ApiRequest& request) const {
    return error.hasStatus(401) && request.path != sessionRenewalPath() &&
           !request.resentAfterRenewal && request.sessionEpoch == m_sessionEpoch &&
           request.sentToken.has_value();
}

QCoro::Task<std::optional<QString>> AuthInterceptor::storedToken() {
    try {
        co_return co_await m_dependencies.tokens->getToken();
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}

QCoro::Task<StepOutcome> AuthInterceptor::onError(TransportError error, ApiRequest request) {
    if (!mayRenew(error, request))
        co_return StepOutcome::next(std::move(error));

    // Renewed since this request went out: its 401 is for the old token. Signed out since:
    // there is nothing to renew, and nobody left to sign out.
    const std::optional<QString> stored = co_await storedToken();
    if (!stored && request.sentToken)
        co_return StepOutcome::next(std::move(error));
    if (stored && stored != request.sentToken) {
        if (sameSession(request.sentToken, *stored))
            co_return co_await resend(std::move(request));
        co_return StepOutcome::next(std::move(error));
    }

    if (std::shared_ptr<RenewalRound> round = m_round) {
        const bool renewed = co_await round->room.wait();
        if (renewed)
            co_return co_await resend(std::move(request));
        if (round->endedTheSession)
            co_return StepOutcome::next(error.endingTheSession());
        co_return StepOutcome::next(round->failure ? *round->failure : std::move(error));
    }

    auto round = std::make_shared<RenewalRound>();
    m_round = round;
    RenewalOutcome outcome = co_await renewSession(m_dependencies);
    m_round.reset();
    if (outcome.result == RenewalResult::renewed) {
        noteRenewal(request.sentToken, co_await storedToken());
        // This request arrived first, so it goes out first; the waiters follow in order.
        QCoro::Task<StepOutcome> own = resend(std::move(request));
        round->room.finish(true);
        co_return co_await std::move(own);
    }
    if (outcome.result == RenewalResult::refused) {
        ++m_sessionEpoch;
        co_await endSession();
        round->endedTheSession = true;
        round->room.finish(false);
        co_return StepOutcome::next(error.endingTheSession());
    }
    // A session that ended meanwhile has nobody left to sign out, and the session stored now
    // is not this one: the requests only fail. An unreadable session or an unreachable backend
    // is not an ended session: the requests fail (with the backend's failure when it had one)
    // and the session stays.
    round->failure = std::move(outcome.failure);
    round->room.finish(false);
    co_return StepOutcome::next(round->failure ? *round->failure : std::move(error));
}

QByteArray AuthInterceptor::digestOf(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

bool AuthInterceptor::sameSession(const std::optional<QString>& sent, const QString& stored) const {
    if (!sent)
        return false;
    const auto from = m_sessionOfToken.constFind(digestOf(*sent));
    return from != m_sessionOfToken.cend() && m_sessionOfToken.value(digestOf(stored)) == *from;
}

void AuthInterceptor::noteRenewal(const std::optional<QString>& from,
                                  const std::optional<QString>& to) {
    if (!from || !to)
        return;
    // A token renewed for the first time starts a chain of its own.
    const quint64 chain = m_sessionOfToken.value(digestOf(*from), m_renewalChains + 1);
    m_renewalChains = std::max(m_renewalChains, chain);
    m_sessionOfToken.insert(digestOf(*from), chain);
    m_sessionOfToken.insert(digestOf(*to), chain);
}

QCoro::Task<StepOutcome> AuthInterceptor::resend(ApiRequest request) {
    request.resentAfterRenewal = true;
    // The client ended while the renewal ran: nothing is sent any more.
    if (m_clientLifetime.expired())
        co_return StepOutcome::reject(TransportError(TransportErrorKind::cancel));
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
    UiContext::instance().pages().replaceStack(route_names::loginPage());
}
