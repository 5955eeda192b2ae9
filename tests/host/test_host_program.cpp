#include "host_process_env.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

// The built program beside the stand-in application library in data/, so the stand-in's root
// decides what happens to the window.
class ProgramWithStubApp {
public:
    ProgramWithStubApp() {
        QDir(m_folder.path()).mkpath(QStringLiteral("data"));
        m_ready = QFile::copy(testPaths::binaries() + QStringLiteral("/pelnari_chat"), program()) &&
                  QFile::copy(testPaths::binaries() + QStringLiteral("/host_stub_app/libapp.so"),
                              m_folder.filePath(QStringLiteral("data/libapp.so")));
    }

    bool ready() const { return m_ready; }
    QString program() const { return m_folder.filePath(QStringLiteral("pelnari_chat")); }

    // Starts the program with `rootQml` as the application's root, in `env`.
    bool start(QProcess& process, QProcessEnvironment env, const QByteArray& rootQml) {
        const QString root = m_folder.filePath(QStringLiteral("root.qml"));
        QFile file(root);
        if (!file.open(QIODevice::WriteOnly) || file.write(rootQml) != rootQml.size())
            return false;
        file.close();
        env.insert(QStringLiteral("PELNARI_STUB_ROOT"), root);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program(), {});
        return process.waitForStarted();
    }

    // Runs the program with `rootQml` as the application's root; its exit code, or -1.
    int run(const PrivateUser& user, const QByteArray& rootQml) {
        QProcess process;
        if (!start(process, user.environment(), rootQml))
            return -1;
        if (!process.waitForFinished(processLimitMs) ||
            process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

} // namespace

// The program's exit codes as a user sees them.
class HostProgramTest : public QObject {
    Q_OBJECT
private slots:
    void closingTheWindowEndsWithZero() {
        PrivateUser user;
        ProgramWithStubApp program;
        QVERIFY(program.ready());
        QCOMPARE(program.run(user, "import QtQuick\n"
                                   "Window { id: root\n"
                                   "  Timer { running: true; onTriggered: { root.show(); "
                                   "root.close() } } }\n"),
                 0);
    }

    // Under a real X server: another client destroys the shown main window (as
    // `xdotool windowclose` does); Qt only sees it unmapped, yet the program ends with 0.
    void destroyedWindowEndsWithZero() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs Xvfb and xdotool (scripts/setup installs them)");
        QProcess server;
        // The server picks a free display and writes its number to standard output.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), processLimitMs);
        const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());

        PrivateUser user;
        ProgramWithStubApp program;
        QVERIFY(program.ready());
        QProcessEnvironment env = user.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display);
        QProcess app;
        QVERIFY(program.start(app, env,
                              "import QtQuick\n"
                              "Window { id: root\n"
                              "  Timer { running: true; onTriggered: root.show() } }\n"));
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("Pelnari Chat"), QStringLiteral("windowclose")});
        QVERIFY(tool.waitForFinished(processLimitMs));
        const bool ended = waitForEnd(app, processLimitMs);
        stopProgram(app);
        server.terminate();
        server.waitForFinished();
        QVERIFY(ended);
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }

    void rootThatCannotBeMadeEndsWithOne() {
        PrivateUser user;
        ProgramWithStubApp program;
        QVERIFY(program.ready());
        QCOMPARE(program.run(user, "import QtQuick\nWindow { notAProperty: 1 }\n"), 1);
    }
};

PELNARI_TEST(HostProgramTest)
#include "test_host_program.moc"
