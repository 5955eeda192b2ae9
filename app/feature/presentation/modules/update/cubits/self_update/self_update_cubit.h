#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/self_update/self_update_state.h"

#include <QVariantMap>

class GetLatestAppVersionUseCase;
class InstallerStarter;
class QNetworkAccessManager;
struct AppVersionEntity;

// The desktop self-update of one screen: compares the installed version with the published
// one and, when that is newer, downloads its installer into the Downloads folder and starts it
// once its code signature names the configured publisher, then ends the application. On a
// system that starts no installer it says so in place of the download.
class SelfUpdateCubit : public PELNARI_CUBIT(SelfUpdateState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SelfUpdateCubit, SelfUpdateState)
public:
    // The button kinds of SelfUpdateButton, for QML.
    enum Button {
        NoButton = 0,
        UpdateAvailable,
        Downloading,
        ReadyToInstall,
        Failed,
        InstallUnsupported
    };
    Q_ENUM(Button)

    // Asks the screen to open the update dialog.
    static inline const QString dialogEffect = QStringLiteral("updateAppDialog");

    struct Settings {
        QString installedVersion;
        // Empty when the system has none.
        QString downloadsFolder;
        QString publisher;
        bool loopbackHttp = false;
    };

    explicit SelfUpdateCubit(QObject* parent = nullptr);
    SelfUpdateCubit(GetLatestAppVersionUseCase& latest, InstallerStarter& starter,
                    QNetworkAccessManager& network, Settings settings, QObject* parent = nullptr);

    // The running program's version, the Downloads folder and the deployment's publisher.
    static Settings systemSettings();

    // Places the update for a published version record (AppVersionEntity's fields) and checks
    // it; an empty record places nothing.
    Q_INVOKABLE void start(const QVariantMap& version);
    void start(const AppVersionEntity& version);
    // Asks the backend for the latest published version, then as start().
    Q_INVOKABLE void startWithLatest();

    Q_INVOKABLE void checkForUpdate();
    Q_INVOKABLE void openDialog();
    // Downloads the installer, or starts it once it is ready.
    Q_INVOKABLE void startUpdate();
    Q_INVOKABLE void launchInstaller();
    Q_INVOKABLE void dismissUpdate();

private:
    void download();

    GetLatestAppVersionUseCase& m_latest;
    InstallerStarter& m_starter;
    QNetworkAccessManager& m_network;
    Settings m_settings;
};
