// Every seeded user signs in the way a user does: the host's session loads the built
// application library, which starts for real (secure store in the session's keychain, the
// backend address from the environment), the test types into the sign-in page, waits for the
// inbox's rows, answers a buyer and signs out through the avatar menu; signed in once more, it
// closes the main window and the program ends cleanly. The fake backend notes every request
// whose bearer token it never handed out.
#include "core/host_session.h"
#include "fake_backend.h"
#include "seed_folder.h"
#include "support/qml_messages.h"
#include "ui_support/field_typing.h"
#include "ui_support/qml_tree.h"
#include "ui_support/settled_centre.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr int pageLimitMs = 30000;

// The running app's window, looked at as a user sees it.
class AppWindow {
public:
    explicit AppWindow(QQuickWindow* window)
        : m_window(window) {}

    QObject* find(const QString& name) const {
        QSet<QObject*> seen;
        return QmlTree::findBelow(m_window, name, seen);
    }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(find(name)); }
    bool shown(const QString& name) const {
        if (QQuickItem* found = item(name))
            return QmlTree::shownUp(found) && found->window() == m_window;
        QObject* popup = find(name);
        return popup && popup->property("opened").toBool();
    }
    // The root navigator has ended its page transition: nothing moves under the pointer.
    bool settled() const {
        QObject* navigator = find(QStringLiteral("rootNavigator"));
        return navigator && !navigator->property("busy").toBool();
    }
    bool click(const QString& name) const {
        QQuickItem* target = item(name);
        if (!target || !shown(name))
            return false;
        const QPoint centre = settledCentre(target);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        return true;
    }
    // Puts the keys into the field's own text input, selects what it holds and types over it.
    bool typeInto(const QString& name, const QString& text) const {
        QQuickItem* field = item(name);
        if (!field || !shown(name))
            return false;
        QQuickItem* input = textInputOf(field);
        if (!input)
            return false;
        // The page can be replaced while the keys go in: then this typing did not hold.
        const QPointer<QQuickItem> guard(field);
        input->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeKeys(m_window, text);
        if (!guard) {
            qWarning("%s went away while typing", qPrintable(name));
            return false;
        }
        const QString typed = field->property("text").toString();
        if (typed != text)
            qWarning("%s holds \"%s\"", qPrintable(name), qPrintable(typed));
        return typed == text;
    }
    void screenshot(const QString& fileName) const {
        const QString folder = qEnvironmentVariable("PELNARI_E2E_SHOTS_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        m_window->grabWindow().save(QDir(folder).filePath(fileName));
    }

private:
    QQuickWindow* m_window;
};

struct SeededUser {
    QString email;
    QString password;
};

} // namespace

class SignInEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "run under scripts/test: the secure store needs a D-Bus session with a keyring");
        QVERIFY(m_home.isValid());
        // A user of its own: an empty home, no other instance's folders.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_DOCUMENTS_DIR", "PELNARI_SECRET_STORE_HOST"})
            qunsetenv(name);
        QString error;
        QVERIFY2(m_backend.loadSeed(QString::fromUtf8(bundledSeedFolder()), &error),
                 qPrintable(error));
        QVERIFY(m_backend.start() != 0);
        qputenv("PELNARI_BACKEND_URL", m_backend.baseUrl().toString().toUtf8());
    }

    void everySeededUserSignsInAndOut() {
        // A view that cannot make its header or delegate says so on every layout.
        watchQmlMessages();
        const QString dataFolder = qEnvironmentVariable("PELNARI_E2E_DATA_DIR");
        QVERIFY(!dataFolder.isEmpty());
        {
            HostSession session(HostProject{dataFolder, {}});
            QVERIFY(session.start());
            QTRY_VERIFY_WITH_TIMEOUT(session.mainWindow(), pageLimitMs);
            auto* window = qobject_cast<QQuickWindow*>(session.mainWindow());
            QVERIFY(window);
            QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), pageLimitMs);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const AppWindow app(window);

            const QList<SeededUser> users{
                {QStringLiteral("dewi.lestari@toko-contoh.test"), QStringLiteral("rahasia-demo-1")},
                {QStringLiteral("budi.santoso@toko-contoh.test"),
                 QStringLiteral("rahasia-demo-2")}};
            for (qsizetype index = 0; index < users.size(); ++index) {
                signIn(app, window, users[index]);
                if (QTest::currentTestFailed())
                    return;
                app.screenshot(QStringLiteral("signin_e2e_%1.png").arg(index));

                // Answers the newest conversation: once, with the text typed.
                const qsizetype threadsBefore = threadReads();
                QTRY_VERIFY(app.click(QStringLiteral("buyerItem0")));
                QTRY_VERIFY_WITH_TIMEOUT(app.shown(QStringLiteral("composerInput")), pageLimitMs);
                // The choice settles a moment after the click and then reads the thread.
                QTRY_VERIFY_WITH_TIMEOUT(threadReads() > threadsBefore, pageLimitMs);
                QTRY_VERIFY(app.settled());
                const QString answer = QStringLiteral("Siap kak, dikirim hari ini %1").arg(index);
                QVERIFY(app.click(QStringLiteral("composerInput")));
                typeKeys(window, answer);
                QVERIFY(app.click(QStringLiteral("composerSend")));
                QTRY_COMPARE_WITH_TIMEOUT(repliesWith(answer), 1, pageLimitMs);

                QVERIFY(app.click(QStringLiteral("avatarMenuButton")));
                // Clicked once it has fully opened, not while it slides in.
                QTRY_VERIFY(app.find(QStringLiteral("avatarMenu"))->property("opened").toBool());
                const qsizetype beforeSignOut = m_backend.requests().size();
                QVERIFY(app.click(QStringLiteral("avatarMenuLogout")));
                QTRY_VERIFY_WITH_TIMEOUT(
                    !m_backend.requestsTo(QStringLiteral("auth/logout")).isEmpty(), pageLimitMs);
                QTRY_VERIFY_WITH_TIMEOUT(app.shown(QStringLiteral("loginEmailField")), pageLimitMs);
                QTRY_VERIFY(app.settled());
                // Nothing of the ended session asks the backend once it signed out.
                const QStringList late = requestsWithoutToken(beforeSignOut);
                QVERIFY2(late.isEmpty(), qPrintable(late.join(QLatin1Char('\n'))));
            }
            QTRY_VERIFY_WITH_TIMEOUT(app.shown(QStringLiteral("loginEmailField")), pageLimitMs);
            QVERIFY2(m_backend.foreignTokenRequests().isEmpty(),
                     qPrintable(m_backend.foreignTokenRequests().join(QLatin1Char('\n'))));
            QCOMPARE(m_backend.requestsTo(QStringLiteral("auth/signin")).size(), users.size());

            // Signed in once more, with the inbox and its event stream open, the user closes the
            // main window as the window manager does: the program ends with 0, and its teardown
            // (the engine with the pages' state holders, then the services) does not crash.
            signIn(app, window, users.first());
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(
                !m_backend.requestsTo(QStringLiteral("chat/session/list/stream")).isEmpty(),
                pageLimitMs);
            QVERIFY(window->close());
            // A close the program refused would leave the loop running: ended with another code.
            QTimer::singleShot(pageLimitMs, &session, [] { QCoreApplication::exit(-1); });
            QCOMPARE(session.exec(), 0);
        }
        QVERIFY2(!crashLogged(), "the quit crashed");
    }

private:
    // Types the user's address and password into the sign-in page and waits for the inbox.
    void signIn(const AppWindow& app, QQuickWindow* window, const SeededUser& user) {
        QTRY_VERIFY_WITH_TIMEOUT(app.shown(QStringLiteral("loginEmailField")), pageLimitMs);
        QTRY_VERIFY(app.settled());
        // Typed again until it holds: the field takes the focus once the page is active.
        QTRY_VERIFY(app.typeInto(QStringLiteral("loginEmailField"), user.email));
        QTRY_VERIFY(app.typeInto(QStringLiteral("loginPasswordField"), user.password));
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY_WITH_TIMEOUT(app.shown(QStringLiteral("buyerListView")), pageLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            app.find(QStringLiteral("buyerListView"))->property("count").toInt() > 0, pageLimitMs);
        QTRY_VERIFY(app.settled());
        QVERIFY2(m_backend.foreignTokenRequests().isEmpty(),
                 qPrintable(m_backend.foreignTokenRequests().join(QLatin1Char('\n'))));
    }
    // A line the crash trace wrote in any of the program's logs under the test's home.
    bool crashLogged() const {
        QDirIterator logs(m_home.path(), {QStringLiteral(".app_log_*.txt")},
                          QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        bool found = false;
        while (logs.hasNext()) {
            QFile log(logs.next());
            found = true;
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains("[CRITICAL] Crash"))
                return true;
        }
        // No log at all would hide a crash line too.
        return !found;
    }

    // "METHOD path" of each request since `from` that carried no session token. Pictures are
    // files fetched without a session by design: one still loading at sign-out is no fault.
    QStringList requestsWithoutToken(qsizetype from) const {
        QStringList out;
        const QList<RecordedRequest>& all = m_backend.requests();
        for (qsizetype i = from; i < all.size(); ++i)
            if (all[i].header("Authorization").value_or(QByteArray()).isEmpty() &&
                !all[i].path.startsWith(QStringLiteral("files/")))
                out.append(QString::fromUtf8(all[i].method + ' ' + all[i].path.toUtf8()));
        return out;
    }
    qsizetype threadReads() const {
        qsizetype count = 0;
        for (const RecordedRequest& request : m_backend.requests())
            count +=
                request.method == "GET" && request.path.endsWith(QLatin1String("/message/list"));
        return count;
    }
    int repliesWith(const QString& content) const {
        int count = 0;
        for (const RecordedRequest& request : m_backend.requests())
            if (request.method == "POST" && request.path.endsWith(QLatin1String("/reply")) &&
                request.bodyJson().object().value(QLatin1String("content")).toString() == content)
                ++count;
        return count;
    }

    QTemporaryDir m_home;
    FakeBackend m_backend;
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PelnariChat"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pelnari"));
    SignInEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_signin_e2e.moc"
