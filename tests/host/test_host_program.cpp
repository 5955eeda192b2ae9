#include "host_process_env.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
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

    // Runs the program with `rootQml` as the application's root; its exit code, or -1.
    int run(const PrivateUser& user, const QByteArray& rootQml) {
        const QString root = m_folder.filePath(QStringLiteral("root.qml"));
        QFile file(root);
        if (!file.open(QIODevice::WriteOnly) || file.write(rootQml) != rootQml.size())
            return -1;
        file.close();
        QProcess process;
        QProcessEnvironment env = user.environment();
        env.insert(QStringLiteral("PELNARI_STUB_ROOT"), root);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program(), {});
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

    void rootThatCannotBeMadeEndsWithOne() {
        PrivateUser user;
        ProgramWithStubApp program;
        QVERIFY(program.ready());
        QCOMPARE(program.run(user, "import QtQuick\nWindow { notAProperty: 1 }\n"), 1);
    }
};

PELNARI_TEST(HostProgramTest)
#include "test_host_program.moc"
