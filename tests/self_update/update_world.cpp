/*
 * Builds the surroundings of an update test: the process locator, a signed-in fake backend, and a
 * temporary home that the system's user folder lookup is pointed at. The constructor fills the
 * locator before it asks it for anything, signs in, copies the tokens over, then writes the folder
 * settings and sets the environment. Calls to the locator's installer starter are forwarded to one
 * static recorder, which each new world clears. The environment variables outlive a world and are
 * overwritten by the next.
 */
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
#include "support/process_locator.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

namespace {

// The locator owns what it creates; the world's one recorder outlives every holder.
class ForwardingStarter : public InstallerStarter {
public:
    bool startsInstallers() const override { return UpdateWorld::starter().startsInstallers(); }
    Outcome startSigned(const QString& program, const QString& publisher) override {
        return UpdateWorld::starter().startSigned(program, publisher);
    }
    void quitApplication() override { UpdateWorld::starter().quitApplication(); }
};

void fillUpdateLocator() {
    fillProcessLocatorOnce({.before = [](ServiceLocator& locator) {
        locator.registerLazySingleton<InstallerStarter>([]() -> std::unique_ptr<InstallerStarter> {
            return std::make_unique<ForwardingStarter>();
        });
    }});
}

} // namespace

RecordingInstallerStarter& UpdateWorld::starter() {
    // Created on the first call and kept until the process ends, so references to it stay valid
    // across worlds.
    static RecordingInstallerStarter recorder;
    return recorder;
}

UpdateWorld::UpdateWorld(Home home) {
    fillUpdateLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    // The version list is for signed-in users.
    http.signIn();
    LocalDataSource& local = di().get<LocalDataSource>();
    // The tokens exist only after signIn above. A missing one is stored as an empty text.
    awaitTask(local.setToken(http.tokens.token.value_or(QString())));
    awaitTask(local.setRefreshToken(http.tokens.refreshToken.value_or(QString())));
    starter().clear();
    if (home == Home::withDownloads)
        QDir(m_home.path()).mkpath(QStringLiteral("Downloads"));
    QDir(m_home.path()).mkpath(QStringLiteral("config"));
    // On Linux, Qt reads the Downloads location from this file under XDG_CONFIG_HOME. It is
    // written for a fresh home too, so the folder is named there without existing.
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
    // toObject gives a copy, so the changed row has to be put back with replace. Fields not set
    // here, such as the version, keep their values. The list must not be empty.
    QJsonObject latest = rows.first().toObject();
    latest.insert(QStringLiteral("binary_url"), QStringLiteral("fakedownloads:") + name);
    latest.insert(QStringLiteral("force_update"), force);
    latest.insert(QStringLiteral("changelogs"), changelog);
    rows.replace(0, latest);
}
