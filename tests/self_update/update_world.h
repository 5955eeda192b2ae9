#pragma once

#include "recording_installer_starter.h"
#include "support/http_fixture.h"

#include <QTemporaryDir>

// The process locator over the fake backend on 127.0.0.1, with the installer starter
// recorded, and a Downloads folder of its own: QML-created update holders find it through the
// system's user folders, the publisher and plain http to this machine through the deployment
// settings. Each world points the locator at its own backend. A fresh home has no Downloads
// folder yet, though the system names one.
class UpdateWorld {
public:
    enum class Home { withDownloads, fresh };

    explicit UpdateWorld(Home home = Home::withDownloads);

    static RecordingInstallerStarter& starter();
    QString downloads() const { return m_home.path() + QStringLiteral("/Downloads"); }
    // The seeded latest version's installer address, pointed at another served name.
    void publishInstaller(const QString& name, bool force = false,
                          const QString& changelog = QStringLiteral("- Perbaikan kecil"));

    HttpFixture http;
    FakeBackend& backend = http.backend;

private:
    QTemporaryDir m_home;
};
