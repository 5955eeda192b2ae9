#pragma once

#include "core/abstract/repeating_timer.h"
#include "core/configs/environment.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/vault_api_service_impl.h"
#include "feature/data/repositories/vault_repository_impl.h"
#include "feature/domain/usecases/vault/get_vault_data_use_case.h"
#include "support/http_fixture.h"

#include <memory>

// The fake backend (which serves the secret store as well), the backend client pointed at it,
// an environment of its own whose vault host is that backend, and the secret-store chain over
// them: the real client on plain http to 127.0.0.1, the repository and the use case.
class VaultFixture {
public:
    explicit VaultFixture(std::chrono::milliseconds clientTimeout = std::chrono::seconds(30));

    // The backend's own address, which the secret store names at first.
    QUrl backendUrl() const { return http.backend.baseUrl(); }
    QUrl clientUrl() const { return BaseApiService::options().baseUrl; }
    // Makes the secret store's record name `url` (or hold no address at all).
    void recordNames(const QString& url);
    void recordHoldsNoAddress();
    QString recordPath() const { return QStringLiteral("v1/secret/data/production"); }
    qsizetype secretStoreReads() const { return http.backend.requestsTo(recordPath()).size(); }

    HttpFixture http;
    Environment environment;
    ApiService api;
    std::unique_ptr<VaultApiServiceImpl> vault;
    std::unique_ptr<VaultRepositoryImpl> repository;
    std::unique_ptr<GetVaultDataUseCase> useCase;
};

// The environment with every deployment setting given, the vault host at `vaultHost`.
void configureEnvironment(Environment& environment, const QString& backendUrl,
                          const QString& vaultHost, const QString& vaultToken);

// A repeating timer that ticks when the test says so.
class ManualTimer : public RepeatingTimer {
public:
    void start(std::chrono::milliseconds interval, std::function<void()> onTick) override {
        m_interval = interval;
        m_onTick = std::move(onTick);
    }
    void stop() override { m_onTick = nullptr; }
    bool isActive() const override { return static_cast<bool>(m_onTick); }

    std::chrono::milliseconds interval() const { return m_interval; }
    void tick() {
        const std::function<void()> onTick = m_onTick;
        if (onTick)
            onTick();
    }

private:
    std::chrono::milliseconds m_interval{0};
    std::function<void()> m_onTick;
};
