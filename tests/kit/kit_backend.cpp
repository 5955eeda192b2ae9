/*
 * Signs in to the fake backend, hands the session to a process-wide API client and counts the
 * replies that reach the shared network manager.
 */
#include "kit_backend.h"

#include "core/services/http/base_api_service.h"
#include "core/services/http/network_access.h"
#include "injection/service_locator.h"
#include "support/memory_token_store.h"

#include <QNetworkAccessManager>
#include <QTest>

namespace {

// The locator's client lives as long as the process, longer than any one fixture: it keeps
// its own copy of the current fixture's session.
MemoryTokenStore& locatorSession() {
    static MemoryTokenStore store;
    return store;
}

} // namespace

KitBackend::KitBackend() {
    http.signIn();
    locatorSession().token = http.tokens.token;
    locatorSession().refreshToken = http.tokens.refreshToken;
    // Registered once per process; later fixtures only renew the tokens that the client reads
    // through its pointer.
    if (!di().isRegistered<BaseApiService>()) {
        di().registerLazySingleton<BaseApiService>([] {
            HttpClientDependencies dependencies;
            dependencies.tokens = &locatorSession();
            dependencies.appHostUrl = [] { return QUrl(); };
            dependencies.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
            return std::make_unique<BaseApiService>(dependencies);
        });
    }
    // Created last, so replies finished during the set-up are not counted.
    m_finished = std::make_unique<QSignalSpy>(&sharedNetworkAccessManager(),
                                              &QNetworkAccessManager::finished);
}

BaseApiService& KitBackend::api() {
    return di().get<BaseApiService>();
}

bool KitBackend::waitForReplies(int count) {
    // The target adds up: waiting for 1 and then 2 needs 3 finished replies in total, and those
    // already in count.
    m_seen += count;
    return QTest::qWaitFor([this] { return m_finished->size() >= m_seen; }, 10000);
}
