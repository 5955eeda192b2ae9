/*
 * Checks the texts that reach two desktop notification systems, as toast XML and as a D-Bus Notify
 * call. The XML is parsed back by texts(), so escaping is judged by what a reader recovers. For
 * D-Bus, FakeNotificationServer takes the real service name on a second connection and records the
 * call, then the test sends the click signal itself. That round trip needs a session bus with the
 * name still free and is skipped otherwise.
 */
#include "core/services/notifications/dbus_desktop_notifier.h"
#include "core/services/notifications/toast_xml.h"
#include "support/test_registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// A notification server on its own bus connection, recording what it was asked to show.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Just the arguments the test looks at; Notify() leaves the others unnamed and drops them.
    struct Call {
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

public slots:
    // QtDBus derives the method's name and signature from this slot, so a changed name, type or
    // order would no longer match the notifier's call.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int) {
        calls.append({summary, body, actions, hints});
        // The first call is appended before the count is read, so it gets 1 + 100 = 101, the id
        // the click below must carry.
        return static_cast<uint>(calls.size()) + 100;
    }
};

// Returns the text elements by id. The two pointers must be valid and are written just when their
// element is met.
QMap<QString, QString> texts(const QString& xml, QString* launch, QString* silent) {
    QMap<QString, QString> out;
    QXmlStreamReader reader(xml);
    // readNextStartElement() also returns false at an end tag, so atEnd() decides when to stop; it
    // turns true on malformed XML as well.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"toast")
            *launch = reader.attributes().value(u"launch"_s).toString();
        else if (reader.name() == u"audio")
            *silent = reader.attributes().value(u"silent"_s).toString();
        else if (reader.name() == u"text") {
            // Read before readElementText(), which moves the reader on to the end tag, where the
            // attributes are gone.
            const QString id = reader.attributes().value(u"id"_s).toString();
            out.insert(id, reader.readElementText());
        }
    }
    return out;
}

} // namespace

// What the platforms get: toast XML and D-Bus calls, with names and messages escaped.
class NotificationPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void toastXmlKeepsTextsIntact_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain") << u"Ani - Toko A"_s << u"Halo kak"_s;
        // Unescaped, the title would close the toast and the body would add a third text. The
        // ready-made &amp; must come back as typed, not as a bare ampersand.
        QTest::newRow("markup in names and text")
            << u"<Ani & \"Co\"> - Toko 'A' </toast>"_s << u"]]><text id=\"3\">x</text> &amp;"_s;
    }
    void toastXmlKeepsTextsIntact() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        const QString payload = u"{\"buyerId\":1,\"buyerName\":\"<Ani & \\\"Co\\\">\"}"_s;
        const QString xml = toastXml({title, body, payload, true});
        QString launch;
        QString silent;
        const QMap<QString, QString> found = texts(xml, &launch, &silent);
        // The whole map is compared, so an injected element with id 3 would show up as an extra
        // key.
        QCOMPARE(found, (QMap<QString, QString>{{u"1"_s, title}, {u"2"_s, body}}));
        QCOMPARE(launch, payload);
        QCOMPARE(silent, u"true"_s);
        QVERIFY(xml.contains(u"<toast launch="_s));
        QVERIFY(xml.contains(u"duration=\"short\""_s));
        QVERIFY(xml.contains(u"template=\"ToastGeneric\""_s));
    }

    void dbusBodyIsEscaped() {
        // The ampersands of the new entities must not be escaped again: "<b>" gives "&lt;b&gt;",
        // not "&amp;lt;b&amp;gt;".
        QCOMPARE(DbusDesktopNotifier::bodyMarkup(u"<b>Halo</b> & <a href=\"x\">"_s),
                 u"&lt;b&gt;Halo&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;"_s);
    }

    // A real round trip over the session bus, when there is one to own the name on.
    void dbusRoundTrip() {
        // A named connection of its own makes the server a separate peer from the notifier, which
        // uses sessionBus().
        QDBusConnection serverBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-notifications"_s);
        if (!serverBus.isConnected())
            QSKIP("no D-Bus session bus");
        FakeNotificationServer server;
        const QString service = u"org.freedesktop.Notifications"_s;
        const QString path = u"/org/freedesktop/Notifications"_s;
        if (!serverBus.registerService(service))
            QSKIP("a notification server already runs on this bus");
        QVERIFY(serverBus.registerObject(path, &server, QDBusConnection::ExportAllSlots));

        int connects = 0;
        // The connection comes from a callback, so the counter can show when the notifier first
        // asks for it.
        DbusDesktopNotifier notifier(
            [&] {
                ++connects;
                return QDBusConnection::sessionBus();
            },
            u"Pelnari Chat"_s, {});
        QCOMPARE(connects, 0); // nothing shown, no connection yet
        QSignalSpy activated(&notifier, &DesktopNotifier::activated);
        QVERIFY(notifier.show(
            {u"Ani <b> - Toko"_s, u"1 < 2 & <i>x</i>"_s, u"{\"buyerId\":7}"_s, true}));
        // The server lives in this thread, so the call is delivered just while the wait runs the
        // event loop.
        QVERIFY(QTest::qWaitFor([&] { return server.calls.size() == 1; }, 10000));
        QCOMPARE(connects, 1);
        const FakeNotificationServer::Call call = server.calls.first();
        // The summary arrives as given, while the body is escaped as markup.
        QCOMPARE(call.summary, u"Ani <b> - Toko"_s);
        QCOMPARE(call.body, u"1 &lt; 2 &amp; &lt;i&gt;x&lt;/i&gt;"_s);
        QCOMPARE(call.actions.first(), u"default"_s);
        QCOMPARE(call.hints.value(u"suppress-sound"_s).toBool(), true);

        // Once the notifier knows the server's id, the user clicks it.
        QVERIFY(QTest::qWaitFor([&] { return notifier.openNotifications() == 1; }, 10000));
        QDBusMessage click = QDBusMessage::createSignal(path, service, u"ActionInvoked"_s)
                             << uint(101) << u"default"_s;
        QVERIFY(serverBus.send(click));
        QVERIFY(activated.wait(10000));
        QCOMPARE(activated.first().first().toString(), u"{\"buyerId\":7}"_s);
        // The server is a local object, so its path and name are released before it goes out of
        // scope.
        serverBus.unregisterObject(path);
        serverBus.unregisterService(service);
        QDBusConnection::disconnectFromBus(u"fake-notifications"_s);
    }
};

PELNARI_TEST(NotificationPlatformTest)
#include "test_notification_platform.moc"
