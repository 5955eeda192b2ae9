#include "kit_backend.h"

#include "core/services/http/base_api_service.h"
#include "core/services/http/network_access.h"
#include "core/services/http/session_token_store.h"
#include "injection/service_locator.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

// The login session in memory, for the one client of the test process.
class SessionInMemory : public SessionTokenStore {
public:
    std::optional<QString> token;

    // Copies: QCoro 0.8 moves from a non-const lvalue given to co_return.
    QCoro::Task<std::optional<QString>> getToken() override {
        co_return std::optional<QString>(token);
    }
    QCoro::Task<std::optional<QString>> getRefreshToken() override {
        co_return std::optional<QString>();
    }
    QCoro::Task<> setToken(QString value) override {
        token = value;
        co_return;
    }
    QCoro::Task<> setRefreshToken(QString) override { co_return; }
    QCoro::Task<> deleteLoginSession() override {
        token.reset();
        co_return;
    }
};

SessionInMemory& session() {
    static SessionInMemory store;
    return store;
}

const QString email = QStringLiteral("kit.probe@toko-contoh.test");
const QString password = QStringLiteral("kit-probe-1");

} // namespace

KitBackend::KitBackend() {
    backend.accounts().addUser(QJsonObject{{QStringLiteral("email"), email}}, password);
    if (backend.start() == 0)
        qFatal("fake backend did not start");
    session().token = backend.accounts().signIn(email, password)->token;
    BaseApiService::setBaseUrl(backend.baseUrl());
    if (!di().isRegistered<BaseApiService>()) {
        di().registerLazySingleton<BaseApiService>([] {
            HttpClientDependencies dependencies;
            dependencies.tokens = &session();
            dependencies.appHostUrl = [] { return QUrl(); };
            dependencies.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
            return std::make_unique<BaseApiService>(dependencies);
        });
    }
    m_finished = std::make_unique<QSignalSpy>(&sharedNetworkAccessManager(),
                                              &QNetworkAccessManager::finished);
}

BaseApiService& KitBackend::api() {
    return di().get<BaseApiService>();
}

bool KitBackend::waitForReplies(int count) {
    m_seen += count;
    return QTest::qWaitFor([this] { return m_finished->size() >= m_seen; }, 10000);
}
