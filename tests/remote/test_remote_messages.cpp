#include "core/exceptions/json_type_error.h"
#include "remote_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "text_operations.h"

#include <QTest>

namespace {

// What a "message" reads as under each rule; no value where the read is a type error.
std::optional<QString> expectedText(MessageRule rule, const QByteArray& message) {
    if (message == "absent" || message == "null") {
        if (rule == MessageRule::required)
            return std::nullopt;
        return QString();
    }
    if (message == "\"null\"")
        return rule == MessageRule::lenient ? QString() : QStringLiteral("null");
    if (message == "5")
        return rule == MessageRule::lenient ? std::optional(QStringLiteral("5")) : std::nullopt;
    return QStringLiteral("Selesai");
}

QByteArray bodyWithMessage(const QByteArray& message) {
    if (message == "absent")
        return R"({"status":200,"data":null})";
    return R"({"status":200,"data":null,"message":)" + message + "}";
}

} // namespace

// Operations that answer with the reply's "message": the backend's own text comes back.
class RemoteMessagesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RemoteFixture> m_fx;

private slots:
    void init() { m_fx = std::make_unique<RemoteFixture>(); }
    void cleanup() { m_fx.reset(); }

    void answersWithTheBackendsOwnText_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < textOperations().size(); ++i)
            QTest::newRow(textOperations()[i].name.constData()) << i;
    }
    void answersWithTheBackendsOwnText() {
        QFETCH(int, index);
        const TextOperation& operation = textOperations().at(index);
        QCOMPARE(awaitTask(operation.call(m_fx->remote)), operation.backendText);
    }
};

// The rules of "message" on replies made to show them; the fake backend answers each with
// status 200, so nothing of its world changes and one fixture serves every row.
class RemoteMessageRulesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RemoteFixture> m_fx;

private slots:
    void initTestCase() { m_fx = std::make_unique<RemoteFixture>(); }
    void cleanupTestCase() { m_fx.reset(); }
    void init() { m_fx->http.backend.clearFaults(); }

    // Two replies tell the three rules apart: without "message" only the required one
    // fails; with the number 5 only the lenient one succeeds, with "5".
    void readsTheMessageByItsRule_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("message");
        const QList<QByteArray> messages{"absent", "null", "\"null\"", "5", "\"Selesai\""};
        for (int i = 0; i < textOperations().size(); ++i) {
            for (const QByteArray& message : messages) {
                QTest::addRow("%s, message %s", textOperations()[i].name.constData(),
                              message.constData())
                    << i << message;
            }
        }
    }
    void readsTheMessageByItsRule() {
        QFETCH(int, index);
        QFETCH(QByteArray, message);
        const TextOperation& operation = textOperations().at(index);
        m_fx->answer(operation.method, operation.route, bodyWithMessage(message));
        const std::optional<QString> expected = expectedText(operation.rule, message);
        if (expected) {
            QCOMPARE(awaitTask(operation.call(m_fx->remote)), *expected);
        } else {
            QVERIFY_THROWS_EXCEPTION(JsonTypeError, awaitTask(operation.call(m_fx->remote)));
        }
    }
};

PELNARI_TEST(RemoteMessagesTest)
PELNARI_TEST(RemoteMessageRulesTest)
#include "test_remote_messages.moc"
