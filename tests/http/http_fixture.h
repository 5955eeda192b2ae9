#pragma once

#include "core/exceptions/server_exception.h"
#include "core/services/http/base_api_service.h"
#include "fake_backend.h"
#include "memory_token_store.h"

#include <QObject>
#include <QSignalSpy>
#include <chrono>
#include <memory>

// What a request ended in: a reply or the client's ServerException.
struct Outcome {
    std::optional<ApiReply> reply;
    std::optional<ServerException> error;

    int status() const { return reply ? reply->statusCode : -1; }
};

QCoro::Task<Outcome> outcomeOf(QCoro::Task<ApiReply> request);
// Waits for one request.
Outcome run(QCoro::Task<ApiReply> request);
// Waits for two requests that are under way at the same time.
std::pair<Outcome, Outcome> runBoth(QCoro::Task<ApiReply> first, QCoro::Task<ApiReply> second);

// A fake backend with the seed users, a main client pointed at it, a session in memory, a
// retry clock that records instead of sleeping, and a mounted navigator root.
class HttpFixture {
public:
    HttpFixture();
    ~HttpFixture();

    // Signs the first seed user in on the backend and stores the session's tokens.
    void signIn();
    HttpClientDependencies dependencies();

    FakeBackend backend;
    MemoryTokenStore tokens;
    QList<std::chrono::milliseconds> delays;
    std::unique_ptr<BaseApiService> client;
    QObject navigatorRoot;
    std::unique_ptr<QSignalSpy> signInPages;
};

// Writes a file of the given bytes into the folder and returns its path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

QString seedEmail();
QString seedPassword();
