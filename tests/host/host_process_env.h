#pragma once

#include "support/test_paths.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

// How long a started program may take: generous, the limit is for a hung program, not a
// measure of speed.
inline constexpr int processLimitMs = 60000;

// A user of their own for each test: a private runtime folder (where the instance lock and
// socket live) and an empty home, set for this process and every program it starts, so tests
// that run in parallel never meet each other's instance.
class PrivateUser {
public:
    PrivateUser()
        : m_previousRuntime(qgetenv("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    ~PrivateUser() {
        if (m_previousRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
    }
    PrivateUser(const PrivateUser&) = delete;
    PrivateUser& operator=(const PrivateUser&) = delete;

    QString runtimeFolder() const { return m_runtime.path(); }
    QString home() const { return m_home.path(); }

    // The environment of a program this user starts.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Starts the built program as this user would; its errors are kept for the test to read.
    void startProgram(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(testPaths::binaries() + QStringLiteral("/pelnari_chat"), arguments);
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QByteArray m_previousRuntime;
};

// Waits, with the event loop running, for a program the test started to end by itself.
inline bool waitForEnd(QProcess& process, int limitMs) {
    if (process.state() == QProcess::NotRunning)
        return true;
    QSignalSpy finished(&process, &QProcess::finished);
    return finished.wait(limitMs);
}

// Ends a program the test started and that is still running.
inline void stopProgram(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}
