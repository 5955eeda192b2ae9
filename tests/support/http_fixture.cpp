/*
 * Turns awaited backend requests into plain Outcome values and sets up the fake backend, client
 * and navigator root that the requests run against. A request task passes through outcomeOf, which
 * catches the client's errors, and awaitTask then waits for the result. The fixture's constructor
 * starts the backend before it reads the address, since both the client and its dependencies are
 * built from that address.
 */
#include "support/http_fixture.h"

#include "core/exceptions/unknown_outcome_error.h"
#include "core/services/ui_context.h"
#include "seed_folder.h"
#include "support/wait_for.h"

#include <QCoro/QCoroTask>
#include <QFile>

QString seedEmail() {
    return QStringLiteral("dewi.lestari@toko-contoh.test");
}

QString seedPassword() {
    return QStringLiteral("rahasia-demo-1");
}

QCoro::Task<Outcome> outcomeOf(QCoro::Task<ApiReply> request) {
    Outcome outcome;
    try {
        outcome.reply = co_await std::move(request);
    } catch (const UnknownOutcomeError& error) {
        // The error is stored by value as a ServerException, so outcomeUnknown is all that still
        // tells this case from an ordinary failure.
        outcome.error = error;
        outcome.outcomeUnknown = true;
    } catch (const ServerException& error) {
        outcome.error = error;
    }
    co_return outcome;
}

Outcome run(QCoro::Task<ApiReply> request) {
    return awaitTask(outcomeOf(std::move(request)));
}

namespace {

// QCoro tasks start running when they are created, so both requests are already under way here.
// Awaiting them in turn only collects the results and does not delay the second.
QCoro::Task<std::pair<Outcome, Outcome>> both(QCoro::Task<Outcome> first,
                                              QCoro::Task<Outcome> second) {
    Outcome a = co_await std::move(first);
    Outcome b = co_await std::move(second);
    co_return std::pair{std::move(a), std::move(b)};
}

} // namespace

std::pair<Outcome, Outcome> runBoth(QCoro::Task<ApiReply> first, QCoro::Task<ApiReply> second) {
    return awaitTask(both(outcomeOf(std::move(first)), outcomeOf(std::move(second))));
}

HttpFixture::HttpFixture(SessionTokenStore* tokenStore) {
    // A null argument keeps the member's default, which points at `tokens`.
    if (tokenStore)
        this->tokenStore = tokenStore;
    QString error;
    if (!backend.loadSeed(QString::fromUtf8(bundledSeedFolder()), &error))
        qFatal("seed: %s", qPrintable(error));
    if (backend.start() == 0)
        qFatal("fake backend did not start");
    // Options and base URL are set through static functions rather than on one client, so each
    // fixture resets them before it builds its own.
    BaseApiService::options() = HttpClientOptions{};
    BaseApiService::setBaseUrl(backend.baseUrl());
    client = std::make_unique<BaseApiService>(dependencies());
    UiContext::instance().mount(&navigatorRoot);
    signInPages = std::make_unique<QSignalSpy>(&UiContext::instance().pages(),
                                               &PageNavigator::replaceStackRequested);
}

// The flag is cleared first, so that a retry resuming later returns before it touches `delays` or
// `beforeRetry`.
HttpFixture::~HttpFixture() {
    *m_alive = false;
    UiContext::instance().unmount(&navigatorRoot);
}

// Asks the backend's accounts directly, without the client. It fills `tokens` even when the
// fixture was given another store, and that store is left unchanged.
void HttpFixture::signIn() {
    const auto session = backend.accounts().signIn(seedEmail(), seedPassword());
    tokens.token = session->token;
    tokens.refreshToken = session->refreshToken;
}

HttpClientDependencies HttpFixture::dependencies() {
    HttpClientDependencies out;
    out.tokens = tokenStore;
    out.appHostUrl = [url = backend.baseUrl()] { return url; };
    // The lambda holds its own share of the flag, so it can still read it after the fixture is
    // gone, when `this` may no longer be used.
    out.retryDelay = [this, alive = m_alive](std::chrono::milliseconds delay) -> QCoro::Task<> {
        if (!*alive)
            co_return;
        delays.append(delay);
        if (beforeRetry)
            co_await beforeRetry();
    };
    return out;
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
