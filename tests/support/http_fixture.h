#pragma once

#include "core/exceptions/server_exception.h"
#include "core/services/http/base_api_service.h"
#include "fake_backend.h"
#include "support/memory_token_store.h"

#include <QObject>
#include <QSignalSpy>
#include <chrono>
#include <functional>
#include <memory>

// What a request ended in: a reply or the client's ServerException.
struct Outcome {
    std::optional<ApiReply> reply;
    std::optional<ServerException> error;
    // The error was an UnknownOutcomeError: the request may have been stored.
    bool outcomeUnknown = false;

    int status() const { return reply ? reply->statusCode : -1; }
};

QCoro::Task<Outcome> outcomeOf(QCoro::Task<ApiReply> request);
// Waits for one request.
Outcome run(QCoro::Task<ApiReply> request);
// Waits for two requests that are under way at the same time.
std::pair<Outcome, Outcome> runBoth(QCoro::Task<ApiReply> first, QCoro::Task<ApiReply> second);

// A fake backend on 127.0.0.1 with the seed users, a main client pointed at it, a retry clock
// that records instead of sleeping, and a mounted navigator root. The client's session is
// `tokens` (in memory) unless another token store is given, such as the local data source.
class HttpFixture {
public:
    explicit HttpFixture(SessionTokenStore* tokenStore = nullptr);
    ~HttpFixture();

    // Signs the first seed user in on the backend and puts the session's tokens in `tokens`.
    void signIn();
    HttpClientDependencies dependencies();

    FakeBackend backend;
    MemoryTokenStore tokens;
    SessionTokenStore* tokenStore = &tokens;
    QList<std::chrono::milliseconds> delays;
    // Awaited by every retry after its pause is recorded, when set: holds a retry back until
    // something else has happened.
    std::function<QCoro::Task<>()> beforeRetry;
    std::unique_ptr<BaseApiService> client;
    QObject navigatorRoot;
    std::unique_ptr<QSignalSpy> signInPages;

private:
    // Cleared when the fixture ends: a client built from its dependencies can outlive it (the
    // process locator keeps one), and a late request's retry must not reach a gone fixture.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Writes a file of the given bytes into the folder and returns its path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

QString seedEmail();
QString seedPassword();
