/*
 * Checks the crash reporting path from its parts up to the finished request. The table tests cover
 * the pure steps: which error types are dropped, what is cut out of text, and how a DSN becomes a
 * store address. The last two tests build a CrashReportClient against a local HTTP fixture and
 * look at what arrives there. HTTP breadcrumbs pass through a static recorder, so a test that
 * switches recording on must do so before the request it wants to see in the report.
 */
#include "core/services/crash_reports/crash_report_client.h"
#include "core/services/crash_reports/crash_report_filter.h"
#include "core/services/crash_reports/crash_report_scrubber.h"
#include "core/services/http/http_breadcrumbs.h"
#include "core/services/http/network_access.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// What leaves the machine in a crash report, and when nothing does.
class CrashReportsTest : public QObject {
    Q_OBJECT
private slots:
    // For a dropped type the test returns before it looks at attachments, so the third column
    // counts only where the second is true. The type must match as a whole: ServerException is
    // dropped, while ServerExceptionSubtype goes out with its attachments.
    void beforeSendTable_data() {
        QTest::addColumn<QString>("errorType");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("keepsAttachments");
        QTest::newRow("backend answer") << u"ServerException"_s << false << true;
        QTest::newRow("box store") << u"BoxException"_s << false << true;
        QTest::newRow("native platform") << u"SecureStorageException"_s << false << true;
        QTest::newRow("bad state") << u"std::logic_error"_s << false << true;
        QTest::newRow("transport: sent bare") << u"TransportError"_s << true << false;
        QTest::newRow("a subclass is not dropped") << u"ServerExceptionSubtype"_s << true << true;
        QTest::newRow("anything else") << u"std::runtime_error"_s << true << true;
        // A missing type is no reason to drop a report.
        QTest::newRow("no error type") << QString() << true << true;
    }
    void beforeSendTable() {
        QFETCH(QString, errorType);
        QFETCH(bool, sent);
        QFETCH(bool, keepsAttachments);
        // Every event carries one attachment, so its removal for TransportError can be told from
        // an event that never had any.
        CrashReportEvent event{errorType, u"boom"_s, {}, {}, {u"log.txt"_s}};
        const std::optional<CrashReportEvent> out = beforeSend(event);
        QCOMPARE(out.has_value(), sent);
        if (!out)
            return;
        QCOMPARE(out->attachments.isEmpty(), !keepsAttachments);
        QCOMPARE(out->message, u"boom"_s);
    }

    // Each row pairs a raw text with the exact result, so the words around a removed part must
    // survive unchanged as well.
    void scrubbedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("url query and fragment")
            << u"GET https://api.example.test/account/update-password?token=abc#x failed"_s
            << u"GET https://api.example.test/account/update-password failed"_s;
        QTest::newRow("user info")
            << u"at https://user:pw@host.test/path"_s << u"at https://host.test/path"_s;
        // The marker stands twice, once where the scheme was and once where the token was.
        QTest::newRow("bearer") << u"Authorization: Bearer abc.def.ghi"_s
                                << u"Authorization: [removed] [removed]"_s;
        // Three parts joined by dots are removed even with no Bearer in front. The plain word
        // before them stays, as only a space follows it.
        QTest::newRow("web token alone")
            << u"token eyJhbGciOi.eyJzdWIiOjF9.sig here"_s << u"token [removed] here"_s;
        // The name, the separator and the quotes are kept and only the value goes, for both the =
        // and the : form.
        QTest::newRow("password and token values")
            << u"password=hunter2&refresh_token: \"r1\" ok"_s
            << u"password=[removed]&refresh_token: \"[removed]\" ok"_s;
        QTest::newRow("plain text stays") << u"Box could not open"_s << u"Box could not open"_s;
    }
    void scrubbedText() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(crash_report_scrubber::text(text), expected);
    }

    // An empty store column means that parse must return nothing. In the other rows the key leaves
    // the address and the last path segment becomes the project, placed between api and store.
    void dsnForms_data() {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("store");
        QTest::newRow("plain")
            << u"https://0123456789abcdef0123456789abcdef@ingest.example.test/42"_s
            << u"https://ingest.example.test/api/42/store/"_s;
        // The port stays, and path segments ahead of the project stay in front of api: /prefix/7
        // becomes /prefix/api/7/store/.
        QTest::newRow("port and path") << u"http://key@127.0.0.1:9000/prefix/7"_s
                                       << u"http://127.0.0.1:9000/prefix/api/7/store/"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no key") << u"https://ingest.example.test/42"_s << QString();
        QTest::newRow("no project") << u"https://key@ingest.example.test/"_s << QString();
    }
    void dsnForms() {
        QFETCH(QString, dsn);
        QFETCH(QString, store);
        const auto parsed = CrashReportDsn::parse(dsn);
        // Checked before the address is read, since parsed holds no value for the rejected forms.
        QCOMPARE(parsed.has_value(), !store.isEmpty());
        if (parsed)
            QCOMPARE(parsed->storeUrl.toString(), store);
    }

    // Over HTTP to a loopback endpoint: what arrives carries no query, token or password.
    void sentReportIsClean() {
        HttpFixture fx;
        const QUrl base = fx.backend.baseUrl();
        // The port comes from the running fixture, so the report lands in this test's own backend.
        const QString dsn = u"http://publickey42@127.0.0.1:%1/42"_s.arg(base.port());
        CrashReportClient client(sharedNetworkAccessManager(), dsn, u"1.0.0"_s, u"production"_s);
        // Recording has to be on before the record call below, or the report would have no
        // breadcrumb to check.
        client.recordHttpRequests();
        client.setUser(CrashReportUser{u"7"_s, u"ani@example.test"_s, u"Ani"_s});
        // The secrets enter by different routes: secret1 through a breadcrumb address, secret2
        // through an address inside the message, and tok123 through a Bearer value in that
        // message.
        HttpBreadcrumbs::record(
            "POST", QUrl(u"https://api.test/account/update-password?token=secret1"_s), 200);
        QVERIFY(client.capture(u"std::runtime_error"_s,
                               u"failed with Bearer tok123 at https://api.test/x?key=secret2"_s));
        // capture returns before the request has arrived. qWaitFor keeps the event loop running
        // until the backend has seen it, for at most 10 seconds.
        QVERIFY(QTest::qWaitFor(
            [&] { return !fx.backend.requestsTo(u"api/42/store/"_s).isEmpty(); }, 10000));
        // The recorder is static while the client is local to this test, so it is emptied here and
        // later requests in the same process are not recorded for this client.
        HttpBreadcrumbs::setRecorder({});
        const RecordedRequest request = fx.backend.requestsTo(u"api/42/store/"_s).first();
        // The key from the DSN travels in this header. A missing header turns into an empty value
        // and fails the check.
        QVERIFY(request.header("X-Sentry-Auth")
                    .value_or(QByteArray())
                    .contains("sentry_key=publickey42"));
        // The search covers the raw bytes, so a secret would be found in whatever field it ended
        // up in.
        QVERIFY(!request.body.contains("secret1"));
        QVERIFY(!request.body.contains("secret2"));
        QVERIFY(!request.body.contains("tok123"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Qt gives undefined or empty values for missing JSON members, so a report of another
        // shape fails in the comparisons below instead of crashing here.
        const QJsonObject crumb =
            body[u"breadcrumbs"_s][u"values"_s].toArray().first().toObject()[u"data"_s].toObject();
        QCOMPARE(crumb[u"url"_s].toString(), u"https://api.test/account/update-password"_s);
        QCOMPARE(crumb[u"status_code"_s].toInt(), 200);
        QCOMPARE(body[u"user"_s][u"id"_s].toString(), u"7"_s);
        QCOMPARE(body[u"release"_s].toString(), u"1.0.0"_s);
        QCOMPARE(body[u"exception"_s][u"values"_s][0][u"type"_s].toString(),
                 u"std::runtime_error"_s);
        // Text only: no screenshot or other attachment, which could show buyers' messages.
        QStringList keys = body.keys();
        // Sorted so that the comparison does not hang on key order. The list is exact: a new
        // top-level field in the report fails this test until it is added here.
        keys.sort();
        QCOMPARE(keys,
                 (QStringList{u"breadcrumbs"_s, u"environment"_s, u"event_id"_s, u"exception"_s,
                              u"level"_s, u"platform"_s, u"release"_s, u"timestamp"_s, u"user"_s}));
        QVERIFY(!request.header("Content-Type").value_or(QByteArray()).startsWith("multipart"));
    }

    void nothingSentWithoutDsnOrWhenDropped() {
        HttpFixture fx;
        CrashReportClient off(sharedNetworkAccessManager(), QString(), u"1.0.0"_s, u"production"_s);
        QVERIFY(!off.isEnabled());
        // Without a DSN, recording and capturing can still be called; capture answers false.
        off.recordHttpRequests();
        HttpBreadcrumbs::record("GET", QUrl(u"https://api.test/a"_s), 200);
        QVERIFY(!off.capture(u"std::runtime_error"_s, u"boom"_s));
        const QString dsn = u"http://k@127.0.0.1:%1/42"_s.arg(fx.backend.baseUrl().port());
        CrashReportClient on(sharedNetworkAccessManager(), dsn, u"1.0.0"_s, u"production"_s);
        // The type is on the dropped list of beforeSendTable, so capture answers false even though
        // this client has a DSN.
        QVERIFY(!on.capture(u"ServerException"_s, u"expected"_s));
        // A report that does go out proves the ones before it would have arrived first.
        QVERIFY(on.capture(u"std::runtime_error"_s, u"last"_s));
        QVERIFY(QTest::qWaitFor(
            [&] { return !fx.backend.requestsTo(u"api/42/store/"_s).isEmpty(); }, 10000));
        const auto requests = fx.backend.requestsTo(u"api/42/store/"_s);
        // Exactly one request means that neither the client without a DSN nor the dropped error
        // sent anything.
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().body.contains("last"));
    }
};

PELNARI_TEST(CrashReportsTest)
#include "test_crash_reports.moc"
