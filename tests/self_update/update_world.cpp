#include "update_world.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/in_memory_secure_storage.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

namespace {

class UpdateNoSecretStore : public VaultApiService {
public:
    QCoro::Task<QJsonObject> getVaultData() override {
        throw ServerException(QStringLiteral("no secret store in this test"), std::nullopt);
        co_return QJsonObject();
    }
};

// The locator owns what it creates; the world's one recorder outlives every holder.
class ForwardingStarter : public InstallerStarter {
public:
    Outcome startSigned(const QString& program, const QString& publisher) override {
        return UpdateWorld::starter().startSigned(program, publisher);
    }
    void quitApplication() override { UpdateWorld::starter().quitApplication(); }
};

void fillUpdateLocator() {
    static QTemporaryDir dir;
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    ServiceLocator& locator = di();
    const QString folder = dir.path();
    locator.registerLazySingleton<PreferenceStore>([folder] {
        return std::make_unique<PreferenceStore>(std::make_unique<QSettings>(
            folder + QStringLiteral("/prefs.ini"), QSettings::IniFormat));
    });
    locator.registerLazySingleton<SecureStorageService>(
        [] { return std::make_unique<InMemorySecureStorage>(); });
    locator.registerLazySingleton<HiveService>(
        [folder] { return std::make_unique<HiveService>(folder + QStringLiteral("/boxes")); });
    locator.registerLazySingleton<BaseApiService>([&locator] {
        HttpClientDependencies deps;
        deps.tokens = &locator.get<LocalDataSource>();
        deps.appHostUrl = [] { return QUrl(); };
        deps.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        return std::make_unique<BaseApiService>(deps);
    });
    locator.registerLazySingleton<InstallerStarter>([]() -> std::unique_ptr<InstallerStarter> {
        return std::make_unique<ForwardingStarter>();
    });
    initServiceLocator(locator);
    if (!locator.isRegistered<VaultApiService>())
        locator.singleton<VaultApiService, UpdateNoSecretStore>();
    awaitTask(locator.get<HiveService>().init());
    awaitTask(environment().initial(locator.get<LocalDataSource>(), DeploymentSettings{}));
}

} // namespace

RecordingInstallerStarter& UpdateWorld::starter() {
    static RecordingInstallerStarter recorder;
    return recorder;
}

UpdateWorld::UpdateWorld() {
    fillUpdateLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    // The version list is for signed-in users.
    http.signIn();
    LocalDataSource& local = di().get<LocalDataSource>();
    awaitTask(local.setToken(http.tokens.token.value_or(QString())));
    awaitTask(local.setRefreshToken(http.tokens.refreshToken.value_or(QString())));
    starter().clear();
    QDir(m_home.path()).mkpath(QStringLiteral("Downloads"));
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    QFile dirs(m_home.path() + QStringLiteral("/config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOWNLOAD_DIR=\"" + downloads().toUtf8() + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("PELNARI_INSTALLER_PUBLISHER", fake_installers::publisher());
    qputenv("PELNARI_INSTALLER_LOOPBACK_HTTP", "1");
}

void UpdateWorld::publishInstaller(const QString& name, bool force, const QString& changelog) {
    QJsonArray& rows = backend.world().changelogs;
    QJsonObject latest = rows.first().toObject();
    latest.insert(QStringLiteral("binary_url"), QStringLiteral("fakedownloads:") + name);
    latest.insert(QStringLiteral("force_update"), force);
    latest.insert(QStringLiteral("changelogs"), changelog);
    rows.replace(0, latest);
}
