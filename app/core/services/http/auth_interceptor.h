#pragma once

#include "core/services/http/http_client_dependencies.h"
#include "core/services/http/request_step.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class BaseApiService;

// Puts the session's access token on every request and renews the session on 401: one
// renewal at a time, every other 401 meanwhile waits for it, and afterwards each waiting
// request is sent again with the new token. When renewal fails the login session ends once
// and the sign-in page replaces every page; each waiting request then fails with its 401,
// marked as the end of the session (the client throws SessionEndedError for it).
//
// A request belongs to the session of its first sending; retries keep it. A 401 for a token that
// another sign-in replaced (the user signed out, someone signed in) only fails: it is never
// sent again with the new user's token. A 401 for a
// request whose session has ended since (a failed renewal or the user's sign-out) only fails, and a
// 401 for a token that has been renewed since the request went out sends the request again with the
// new token, without a renewal. A renewal that could not reach the backend (a dropped connection, a
// 5xx) keeps the session: the waiting requests fail with that failure. A request sent again after a
// renewal never starts another one. So a backend that rejects fresh tokens cannot cause renewal
// after renewal, and one failed session signs out once. A renewal answered after its session
// ended (a sign-out, another sign-in) stores nothing and ends nothing: its waiting requests
// only fail.
//
// The step belongs to its client and must not outlive it.
class AuthInterceptor : public RequestStep {
public:
    AuthInterceptor(BaseApiService& client, HttpClientDependencies dependencies);
    ~AuthInterceptor() override;

    QCoro::Task<> onRequest(ApiRequest& request) override;
    QCoro::Task<StepOutcome> onError(TransportError error, ApiRequest request) override;

private:
    bool mayRenew(const TransportError& error, const ApiRequest& request) const;
    // The stored token, or none when it cannot be read.
    QCoro::Task<std::optional<QString>> storedToken();
    QCoro::Task<StepOutcome> resend(ApiRequest request);
    QCoro::Task<> endSession();

    // Which session a token belongs to: tokens a renewal here replaced and their successors
    // share one number, keyed by a digest of the token.
    static QByteArray digestOf(const QString& token);
    bool sameSession(const std::optional<QString>& sent, const QString& stored) const;
    void noteRenewal(const std::optional<QString>& from, const std::optional<QString>& to);

    BaseApiService& m_client;
    std::weak_ptr<const void> m_clientLifetime;
    HttpClientDependencies m_dependencies;
    QHash<QByteArray, quint64> m_sessionOfToken;
    quint64 m_renewalChains = 0;
    struct RenewalRound;
    std::shared_ptr<RenewalRound> m_round;
    quint64 m_sessionEpoch = 0;
};
