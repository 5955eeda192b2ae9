#include "vault_fixture.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment_store.h"
#include "support/wait_for.h"

namespace {

class NoStoredEnvironment : public EnvironmentStore {
public:
    QCoro::Task<std::optional<QString>> getEnvironment() override { co_return std::nullopt; }
    QCoro::Task<> deleteEnvironment() override { co_return; }
};

} // namespace

void configureEnvironment(Environment& environment, const QString& backendUrl,
                          const QString& vaultHost, const QString& vaultToken) {
    DeploymentSettings settings;
    settings.backendBaseUrl = backendUrl;
    settings.crashReportDsn =
        QStringLiteral("https://0123456789abcdef0123456789abcdef@ingest.test/1");
    settings.secretStoreHost = vaultHost;
    settings.secretStoreToken = vaultToken;
    settings.connectivityProbeUrl = QStringLiteral("https://probe.test/");
    NoStoredEnvironment store;
    awaitTask(environment.initial(store, settings));
}

VaultFixture::VaultFixture(std::chrono::milliseconds clientTimeout)
    : api(*http.client) {
    configureEnvironment(environment, backendUrl().toString(),
                         QStringLiteral("127.0.0.1:%1").arg(backendUrl().port()),
                         http.backend.secretStore().token);
    VaultClientOptions options;
    options.loopbackHttp = true;
    options.timeout = clientTimeout;
    vault = std::make_unique<VaultApiServiceImpl>(environment, options);
    repository = std::make_unique<VaultRepositoryImpl>(*vault, api, environment);
    useCase = std::make_unique<GetVaultDataUseCase>(*repository);
}

void VaultFixture::recordNames(const QString& url) {
    QJsonObject values = http.backend.secretStore().values;
    values.insert(QLatin1String(FakeSecretStore::apiUrlKey), url);
    http.backend.secretStore().setValues(values);
}

void VaultFixture::recordHoldsNoAddress() {
    QJsonObject values = http.backend.secretStore().values;
    values.remove(QLatin1String(FakeSecretStore::apiUrlKey));
    values.insert(QStringLiteral("OTHER_SETTING"), QStringLiteral("kept"));
    http.backend.secretStore().setValues(values);
}
