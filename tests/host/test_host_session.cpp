/*
 * Runs HostSession inside the test process against the stub library, checking the window it makes,
 * the way its loop ends and the arguments it passes on. Some tests first write their own root
 * through StubRoot, because the stub looks up PELNARI_STUB_ROOT when it is asked to load; the rest
 * get its plain window. A session is built, then started, and the window is awaited before a test
 * touches it. Tests about ending queue their action and then call exec(), whose result is the exit
 * code.
 */
#include "core/exit_codes.h"
#include "core/host_session.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The stand-in application library, built beside the tests as "host_stub_app/libapp".
HostProject stubProject() {
    // The second member holds the entry arguments, empty here; the protocol handler test borrows
    // dataFolder and gives its own.
    return {testPaths::binaries() + QStringLiteral("/host_stub_app"), {}};
}

// Sets the stand-in's root for one test.
class StubRoot {
public:
    explicit StubRoot(const QByteArray& qml) {
        QFile file(m_folder.filePath(QStringLiteral("root.qml")));
        if (file.open(QIODevice::WriteOnly))
            file.write(qml);
        // fileName() is known even if opening failed. The file is still open at this point; its
        // buffered bytes reach the disk when it is destroyed at the end of the constructor, before
        // a session can read them.
        qputenv("PELNARI_STUB_ROOT", QFile::encodeName(file.fileName()));
    }
    // Without this, later sessions in the same process would look for a root whose folder is gone
    // instead of taking the plain window.
    ~StubRoot() { qunsetenv("PELNARI_STUB_ROOT"); }

private:
    QTemporaryDir m_folder;
};

} // namespace

// The running instance's session with a stand-in application library: the window it asks
// for, the end of its loop, and its exit codes.
class HostSessionTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowStartsHiddenWhereTheHostAsks() {
        HostSession session(stubProject());
        QVERIFY(session.start());
        // The window may come after start() has returned, so this runs the event loop until there
        // is one.
        QTRY_VERIFY(session.mainWindow());
        QWindow* window = session.mainWindow();
        QVERIFY(!window->isVisible());
        // The stub's plain window sets neither geometry nor title, so both values come from the
        // host.
        QCOMPARE(window->geometry(), QRect(10, 10, 900, 600));
        QCOMPARE(window->title(), QStringLiteral("Pelnari Chat"));
    }

    void closingTheMainWindowEndsWithZero() {
        HostSession session(stubProject());
        QVERIFY(session.start());
        QTRY_VERIFY(session.mainWindow());
        // QPointer turns null if the window is destroyed during the loop, so the captured copy
        // never dangles.
        QPointer<QWindow> window = session.mainWindow();
        // A second window that stays open does not keep the program running.
        QWindow other;
        other.show();
        // A zero timer fires once exec() is running, so the close happens inside the loop under
        // test.
        QTimer::singleShot(0, window, [window] {
            window->show();
            window->close();
        });
        QCOMPARE(session.exec(), exitCodes::normalEnd);
    }

    void closeThatTheApplicationRefusesKeepsRunning() {
        const StubRoot root("import QtQuick\n"
                            "Window { property int refused: 0\n"
                            "  onClosing: (close) => { close.accepted = false; refused++ } }\n");
        HostSession session(stubProject());
        QVERIFY(session.start());
        QTRY_VERIFY(session.mainWindow());
        QPointer<QWindow> window = session.mainWindow();
        QTimer::singleShot(0, window, [window] {
            window->show();
            window->close();
            // Queued after the host's own look at the refused close: the loop still runs.
            QTimer::singleShot(0, [window] {
                const bool stillOpen =
                    window->isVisible() && window->property("refused").toInt() == 1;
                // Both codes differ from the host's own 0 and 1, so 42 can come only from here,
                // with the window still visible after exactly one refused close.
                QCoreApplication::exit(stillOpen ? 42 : 43);
            });
        });
        QCOMPARE(session.exec(), 42);
    }

    void rootThatCannotBeMadeEndsWithOne() {
        const StubRoot root("import QtQuick\nWindow { notAProperty: 1 }\n");
        HostSession session(stubProject());
        // Starting succeeds even though the root is invalid; the failure shows as the exit code of
        // exec().
        QVERIFY(session.start());
        QCOMPARE(session.exec(), exitCodes::startFailed);
        QVERIFY(!session.mainWindow());
    }

    void missingApplicationLibraryCannotStart() {
        QTemporaryDir empty;
        HostSession session({empty.path(), {}});
        QVERIFY(!session.start());
    }

    void laterStartBringsAShownWindowBackButKeepsItMaximised() {
        HostSession session(stubProject());
        QVERIFY(session.start());
        QTRY_VERIFY(session.mainWindow());
        QWindow* window = session.mainWindow();

        // Still hidden: the application shows it when its start-up is done.
        session.bringToFront();
        QVERIFY(!window->isVisible());

        window->show();
        // Both states are set at once: bringing the window to the front must drop the minimised
        // one and leave the maximised one. The later case, minimised alone, must end with no state
        // at all.
        window->setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
        session.bringToFront();
        QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowMaximized));

        window->setWindowStates(Qt::WindowMinimized);
        session.bringToFront();
        QCOMPARE(window->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        window->hide();
    }

    void entryArgumentsReachTheProtocolHandler() {
        // The session is never started here: the plugin and its arguments must be in place on the
        // engine after construction.
        HostSession session({stubProject().dataFolder, {QStringLiteral("pnchat://x?key=1")}});
        QObject* plugin =
            session.engine().findChild<QObject*>(QStringLiteral("pelnari.protocolHandler"));
        QVERIFY(plugin);
        QCOMPARE(plugin->property("initialArguments").toStringList(),
                 QStringList{QStringLiteral("pnchat://x?key=1")});
    }
};

PELNARI_TEST(HostSessionTest)
#include "test_host_session.moc"
