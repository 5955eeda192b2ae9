/*
 * Fixes how ServerException picks its message and status code, and where successBody() draws the
 * line between a result and a failure. Text and code come from the JSON body when it has usable
 * ones; otherwise the message falls back to a fixed text for the transport error kind, and the
 * code stays empty. The tests need no backend, because replies are built by hand and passed
 * straight in.
 */
#include "core/exceptions/json_type_error.h"
#include "core/exceptions/server_exception.h"
#include "core/services/http/api_reply.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Lets the optional kind be a table column, so that a row can also say that there was no transport
// failure.
Q_DECLARE_METATYPE(std::optional<TransportErrorKind>)

namespace {

// Wraps the parsed object as a QJsonValue. Text that is not a JSON object gives an empty object
// without an error, so a typing slip in a row would look like a body without fields.
QJsonValue jsonBody(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// How a ServerException is built from a reply and a transport failure.
class ServerExceptionTest : public QObject {
    Q_OBJECT
private slots:
    void fromReply_data() {
        QTest::addColumn<bool>("hasReply");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<std::optional<TransportErrorKind>>("kind");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<std::optional<int>>("statusCode");

        const auto bad = std::optional(TransportErrorKind::badResponse);
        // Without a kind there is no text to fall back on, so a body without a message leaves the
        // message empty.
        const std::optional<TransportErrorKind> none;
        QTest::newRow("server text and status")
            << true << jsonBody(R"({"status":500,"message":"Server sedang sibuk"})") << bad
            << std::optional<QString>("Server sedang sibuk") << std::optional(500);
        // An HTML page reaches this point as a plain string value. It has no fields to read, so
        // the kind supplies the message and the code stays empty.
        QTest::newRow("html 404") << true << QJsonValue("<html><body>404</body></html>") << bad
                                  << std::optional<QString>("Bad Response") << std::optional<int>();
        QTest::newRow("refused, no reply")
            << false << QJsonValue() << std::optional(TransportErrorKind::connectionError)
            << std::optional<QString>("Connection Error") << std::optional<int>();
        QTest::newRow("numeric message") << true << jsonBody(R"({"message":123})") << none
                                         << std::optional<QString>("123") << std::optional<int>();
        // A number written as text is accepted: "401" becomes 401, whereas "gagal" in the next row
        // gives no code.
        QTest::newRow("status as text")
            << true << jsonBody(R"({"status":"401","message":"x"})") << none
            << std::optional<QString>("x") << std::optional(401);
        QTest::newRow("status text not a number")
            << true << jsonBody(R"({"status":"gagal"})") << bad
            << std::optional<QString>("Bad Response") << std::optional<int>();
        // A fraction is not cut down to 400; the whole value is ignored.
        QTest::newRow("status with a fraction") << true << jsonBody(R"({"status":400.5})") << none
                                                << std::optional<QString>() << std::optional<int>();
        QTest::newRow("403 without message")
            << true << jsonBody(R"({"status":403})") << bad
            << std::optional<QString>("Bad Response") << std::optional(403);
        // Nulls count as missing fields, so the result is the same as for a body that has neither.
        QTest::newRow("null message")
            << true << jsonBody(R"({"message":null,"status":null})") << bad
            << std::optional<QString>("Bad Response") << std::optional<int>();
        QTest::newRow("422 reply alone")
            << true << jsonBody(R"({"status":422,"message":"Tidak valid"})") << none
            << std::optional<QString>("Tidak valid") << std::optional(422);
        QTest::newRow("reply alone, empty body")
            << true << jsonBody("{}") << none << std::optional<QString>() << std::optional<int>();
        QTest::newRow("nothing at all")
            << false << QJsonValue() << none << std::optional<QString>() << std::optional<int>();
    }
    void fromReply() {
        QFETCH(bool, hasReply);
        QFETCH(QJsonValue, body);
        QFETCH(std::optional<TransportErrorKind>, kind);
        QFETCH(std::optional<QString>, message);
        QFETCH(std::optional<int>, statusCode);
        // The HTTP status is 404 for every row, and no row expects 404. A code taken from the HTTP
        // status instead of the body would therefore fail the table.
        const ApiReply reply{404, body};
        // A null pointer stands for a failure without a reply, in which case only the kind can
        // contribute.
        const ServerException error = ServerException::getError(hasReply ? &reply : nullptr, kind);
        QCOMPARE(error.message(), message);
        QCOMPARE(error.statusCode(), statusCode);
    }

    void kindTexts_data() {
        QTest::addColumn<TransportErrorKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("connect") << TransportErrorKind::connectionTimeout << "Connection Timeout";
        QTest::newRow("send") << TransportErrorKind::sendTimeout << "Send Timeout";
        QTest::newRow("receive") << TransportErrorKind::receiveTimeout << "Receive Timeout";
        QTest::newRow("certificate") << TransportErrorKind::badCertificate << "Bad Certificate";
        QTest::newRow("response") << TransportErrorKind::badResponse << "Bad Response";
        QTest::newRow("cancel") << TransportErrorKind::cancel << "Request Cancel";
        QTest::newRow("connection") << TransportErrorKind::connectionError << "Connection Error";
        QTest::newRow("other") << TransportErrorKind::unknown << "Unknown";
    }
    void kindTexts() {
        QFETCH(TransportErrorKind, kind);
        QFETCH(QString, text);
        // With no reply the message can come from nowhere but the kind, so these texts are the
        // complete list of fallbacks tested.
        QCOMPARE(ServerException::getError(nullptr, kind).message(), std::optional(text));
    }

    // Only 200 is success; every other accepted status becomes the reply's ServerException.
    void successBodyAcceptsOnly200() {
        const QJsonValue body = jsonBody(R"({"status":201,"message":"Dibuat","data":{"id":9}})");
        try {
            successBody({201, body});
            QFAIL("a 201 must not count as success");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional<QString>("Dibuat"));
            QCOMPARE(error.statusCode(), std::optional(201));
        }
        try {
            // This body has no message, and successBody() has no transport error kind to offer, so
            // the message stays empty instead of becoming "Bad Response".
            successBody({400, jsonBody(R"({"status":400})")});
            QFAIL("a 400 must not count as success");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional<QString>());
            QCOMPARE(error.statusCode(), std::optional(400));
        }
        // The same body that failed above under HTTP 201 is accepted under 200, although its own
        // status field still says 201: the HTTP status decides. The whole object is returned, not
        // just its "data".
        QCOMPARE(successBody({200, body}), body.toObject());
        // A 200 whose body is an array is a fault in the shape of the data and not a refusal, so
        // it raises JsonTypeError in place of ServerException.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, successBody({200, QJsonArray{1, 2}}));
    }
};

PELNARI_TEST(ServerExceptionTest)
#include "test_server_exception.moc"
