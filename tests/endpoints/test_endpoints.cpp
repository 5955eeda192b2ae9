/*
 * Runs the whole endpoint catalogue, one data row per case, and checks both directions: the
 * request that leaves and the reply that comes back. The backend may be a fake or a real one. On a
 * real one, writes are skipped and so are cases whose needed data is missing, and the test ends
 * once the reply has been read. On the fake, the recorded request is also compared with the case's
 * method, path, query and body.
 */
#include "endpoint_backend.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// A server error keeps its details in optionals, so they are spelled out here: a missing message
// becomes an empty text and a missing status -1. Other exceptions give their what().
QByteArray describe(const std::exception& error) {
    if (const auto* server = dynamic_cast<const ServerException*>(&error)) {
        return "ServerException " + server->message().value_or(QString()).toUtf8() + " (status " +
               QByteArray::number(server->statusCode().value_or(-1)) + ")";
    }
    return error.what();
}

} // namespace

// Every endpoint of the catalogue, called as the app calls it: what the backend receives and
// whether the app can read what comes back.
class EndpointsTest : public QObject {
    Q_OBJECT
private:
    EndpointBackend m_backend;

private slots:
    void init() { m_backend.start(); }
    void cleanup() { m_backend.stop(); }

    void everyEndpoint_data() {
        QTest::addColumn<int>("index");
        const QList<EndpointCase>& cases = endpointCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name.constData()) << i;
    }
    void everyEndpoint() {
        QFETCH(int, index);
        const EndpointCase& endpoint = endpointCases().at(index);
        FakeBackend* fake = m_backend.fake();
        // No fake means that a real backend is in use, where a write would leave its mark.
        if (!fake && endpoint.effect == EndpointCase::Effect::write)
            QSKIP("a write the test cannot undo on a real backend");
        if (!m_backend.world().has(endpoint.needs))
            QSKIP("the backend has nothing this endpoint could be asked about");
        // A copy, since prepare may change it for this case without touching the world the backend
        // holds.
        EndpointWorld world = m_backend.world();
        if (endpoint.prepare)
            endpoint.prepare(m_backend.api(), world);
        // Drops what prepare may have sent, so that the count of one below covers the endpoint
        // alone.
        if (fake)
            fake->clearRequests();

        QJsonObject body;
        try {
            body = awaitTask(endpoint.call(m_backend.api(), world));
        } catch (const std::exception& error) {
            QFAIL(describe(error).constData());
        }
        try {
            // The reader's result is thrown away; what counts is that it does not throw.
            endpoint.read(body);
        } catch (const std::exception& error) {
            // The start of the body goes into the failure text, cut at 600 bytes to keep a long
            // list from flooding the log.
            const QByteArray text = QByteArray("the reply does not read: ") + error.what() + "\n" +
                                    QJsonDocument(body).toJson(QJsonDocument::Compact).left(600);
            QFAIL(text.constData());
        }
        // What was sent can be inspected on the fake alone, and the expected paths hold the fake
        // world's ids.
        if (!fake)
            return;

        QCOMPARE(fake->requests().size(), 1);
        const RecordedRequest& sent = fake->requests().first();
        QCOMPARE(sent.method, endpoint.method);
        QCOMPARE(sent.encodedPath, endpoint.path);
        QCOMPARE(sent.query, endpoint.query);
        // A form is checked by its parts, because its boundary makes the full text no use for
        // comparing. The file name must be that of the world's image.
        if (endpoint.multipart) {
            QVERIFY(sent.header("Content-Type").value_or("").startsWith("multipart/form-data"));
            QVERIFY(sent.body.contains("Content-Disposition: form-data; name=\"image\"; "
                                       "filename=\"tabel ukuran.png\""));
            QVERIFY(sent.body.contains("Content-Type: image/png"));
            QVERIFY(sent.body.contains("\x89PNG"));
        } else if (endpoint.body) {
            QCOMPARE(sent.header("Content-Type"), std::optional<QByteArray>("application/json"));
            // Compared as parsed objects, so spacing and key order do not matter.
            QCOMPARE(sent.bodyJson().object(), *endpoint.body);
        } else {
            // A case with neither form nor JSON must send nothing, even when it is a POST such as
            // deleteTag.
            QCOMPARE(sent.body, QByteArray());
        }
    }
};

PELNARI_TEST(EndpointsTest)
#include "test_endpoints.moc"
