#pragma once

#include "core/platform/installer_starter.h"
#include "world/fake_installers.h"

#include <QFile>
#include <QStringList>
#include <memory>

// Stands in for the system: checks the fake backend's made-up signature on the bytes of the
// very file it is asked to start, records what it checked and started, and counts the
// requests to end the application. Once asked, it answers as this system's own starter.
class RecordingInstallerStarter : public InstallerStarter {
public:
    QStringList checked;
    QStringList started;
    int quits = 0;

    void answerAsThisSystem() { m_system = createPlatformInstallerStarter(); }

    bool startsInstallers() const override { return !m_system || m_system->startsInstallers(); }

    Outcome startSigned(const QString& program, const QString& publisher) override {
        checked.append(program);
        if (m_system)
            return m_system->startSigned(program, publisher);
        QFile file(program);
        if (!file.open(QIODevice::ReadOnly))
            return Outcome::failed;
        if (publisher.isEmpty() ||
            !fake_installers::signatureValid(file.readAll(), publisher.toUtf8()))
            return Outcome::refused;
        started.append(program);
        return Outcome::started;
    }
    void quitApplication() override { ++quits; }

    void clear() {
        checked.clear();
        started.clear();
        quits = 0;
        m_system.reset();
    }

private:
    std::unique_ptr<InstallerStarter> m_system;
};
