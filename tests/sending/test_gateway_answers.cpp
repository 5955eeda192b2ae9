/*
 * Sends replies against a fake backend that answers badly, then sends each one again or edits it,
 * and checks how many posts and stored messages result. Faults injected per route decide both what
 * the server keeps and what the sender sees, so a check compares three views: the backend's rows,
 * the open thread and the box of failed messages. One test covers the reply's own post, the other
 * the picture upload that comes before it. In both, the first fault is cleared before the second
 * attempt, which would otherwise meet it again.
 */
#include "support/test_registry.h"
#include "thread/thread_rules.h"

#include "thread_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString replyRoute = QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
// HTML where the service answers in JSON: the tests use it as the mark of an answer that did not
// come from the service itself.
const QByteArray gatewayPage = "<html><body><h1>Gateway</h1><p>The upstream did not answer in "
                               "time.</p></body></html>";

// Compares the whole text over the rows of all buyers, so a test needs a text that no other
// message has.
int storedCount(FakeBackend& backend, const QString& content) {
    int count = 0;
    for (const QJsonObject& row : backend.world().messages.rows())
        count += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
    return count;
}

// The id of the first row with this text, or nullopt when the server holds none.
std::optional<qint64> storedId(FakeBackend& backend, const QString& content) {
    for (const QJsonObject& row : backend.world().messages.rows())
        if (row.value(QStringLiteral("content")).toString() == content)
            return row.value(QStringLiteral("message_id")).toInteger();
    return std::nullopt;
}

// A row without content counts as one with empty text.
int rowsWith(const QList<MessageEntity>& rows, const QString& content) {
    return int(std::count_if(rows.begin(), rows.end(), [&](const MessageEntity& row) {
        return row.content.value_or(QString()) == content;
    }));
}

} // namespace

// A reply answered by a gateway's page, or by a 2xx cut short, may be on the server: it shows
// unknown, and "Kirim Ulang" or an Edit of it looks for the server's copy first, so the buyer
// never gets it twice. Only a refusal of the service itself is a plain failure. The stream is
// off here, so nothing else tells the thread that the reply arrived.
class GatewayAnswersTest : public QObject {
    Q_OBJECT
private slots:
    // "stored" is what the backend really did and "unknown" is what the thread may conclude from
    // the answer. The two differ where a gateway page hides that nothing was stored.
    void replyAnsweredByAGateway_data() {
        QTest::addColumn<FakeFault>("answer");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("pageReadable");
        const auto page = [](int status) {
            return FakeFault::handledThenAnswered(status, gatewayPage, "text/html");
        };
        // The status says success, but the JSON breaks off inside a key, so no message id can be
        // read from it although the reply is stored.
        const FakeFault cutShort = FakeFault::handledThenAnswered(
            200,
            "{\"status\": 200, \"message\": \"Pesan berhasil dikirim\", \"data\": {\"message_id",
            "application/json");
        // The same page and status as the stored 503 row, but the request is not handled. The
        // sender cannot tell the two apart, so both must show unknown.
        const FakeFault notStored = FakeFault::withStatus(503, gatewayPage, "text/html");
        const FakeFault refused = FakeFault::withStatus(
            400, R"({"status": 400, "message": "Pesan tidak valid"})", "application/json");
        // A 5xx status alone does not make the outcome unknown: this body is the service's own
        // JSON, so the row expects a plain failure.
        const FakeFault serviceError = FakeFault::withStatus(
            500, R"({"status": 500, "message": "Internal Server Error"})", "application/json");
        for (const bool edit : {false, true}) {
            const char* action = edit ? "edit" : "resend";
            QTest::addRow("502 page, stored: %s", action)
                << page(502) << true << true << edit << true;
            QTest::addRow("503 page, stored: %s", action)
                << page(503) << true << true << edit << true;
            QTest::addRow("504 page, stored: %s", action)
                << page(504) << true << true << edit << true;
            QTest::addRow("200 cut short, stored: %s", action)
                << cutShort << true << true << edit << true;
            QTest::addRow("503 page, nothing stored: %s", action)
                << notStored << false << true << edit << true;
            QTest::addRow("400: %s", action) << refused << false << false << edit << true;
            QTest::addRow("500 of the service: %s", action)
                << serviceError << false << false << edit << true;
        }
        QTest::newRow("504 page, stored: edit while the history cannot be read")
            << page(504) << true << true << true << false;
    }
    void replyAnsweredByAGateway() {
        QFETCH(FakeFault, answer);
        QFETCH(bool, stored);
        QFETCH(bool, unknown);
        QFETCH(bool, edit);
        QFETCH(bool, pageReadable);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QString first = QStringLiteral("Pesanan kakak sudah kami kemas");
        const QString edited = QStringLiteral("Pesanan kakak dikirim besok pagi");

        backend.injectFault("POST", replyRoute, answer);
        fx.sendText(first);
        // Confirms that the fault did to the server what the row claims, before anything is
        // concluded from it.
        QCOMPARE(storedCount(backend, first), stored ? 1 : 0);
        // Taken before the second attempt, so that an edit in place can later be told from a new
        // message with the same text.
        const std::optional<qint64> firstId = storedId(backend, first);
        const MessageEntity failed = fx.thread->state().messages.first();
        QCOMPARE(failed.content, first);
        QCOMPARE(failed.isSendMessage, MessageEntity::failed);
        QCOMPARE(thread_rules::isOutcomeUnknown(failed), unknown);
        QCOMPARE(fx.box(), QList<MessageEntity>{failed});

        backend.clearFaults();
        // Injected only after the other faults are cleared, or it would be cleared with them. It
        // has no limit, so each read of the history fails during the second attempt.
        if (!pageReadable)
            backend.injectFault(
                "GET", QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer),
                FakeFault::withStatus(500, "{}"));
        // The sequence is noted before the call, so the wait below cannot be satisfied by a state
        // left over from the first send.
        const qint64 before = fx.sender->state().sequence;
        if (edit) {
            // As the composer sends an edit of a failed message: the edited copy, and the
            // failed one as stored.
            MessageEntity::Changes text;
            text.content = edited;
            awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store,
                                             failed.copyWith(text), failed));
        } else {
            awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, failed));
        }
        QTRY_VERIFY(fx.sender->state().sequence > before &&
                    fx.sender->state().kind == MessageState::updateReply);

        if (!pageReadable) {
            // Nobody knows whether the first text arrived: nothing goes, and it stays unknown.
            QCOMPARE(int(backend.requestsTo(replyRoute).size()), 1);
            // The one row with an unreadable history has its first text stored, hence exactly one
            // copy, still unedited.
            QCOMPARE(storedCount(backend, first), 1);
            QCOMPARE(storedCount(backend, edited), 0);
            QCOMPARE(rowsWith(fx.thread->state().messages, edited), 0);
            const MessageEntity shown = fx.thread->state().messages.first();
            QCOMPARE(shown.content, first);
            QVERIFY(thread_rules::isOutcomeUnknown(shown));
            QCOMPARE(fx.box(), QList<MessageEntity>{failed});
            return;
        }

        const QString final = edit ? edited : first;
        // Only a reply that is both stored and shown unknown is found by the look. A stored 504
        // gives true and stays at 1 post; a 503 with nothing stored gives false and is posted
        // again, making 2; a 400 is also 2.
        const bool found = stored && unknown;
        QCOMPARE(int(backend.requestsTo(replyRoute).size()), found ? 1 : 2);
        QCOMPARE(storedCount(backend, final), 1);
        if (edit)
            QCOMPARE(storedCount(backend, first), 0);
        // The message the server stored is the one edited, not a second one.
        if (found)
            QCOMPARE(storedId(backend, final), firstId);
        const MessageEntity shown = fx.thread->state().messages.first();
        QCOMPARE(shown.content, final);
        QCOMPARE(shown.isSendMessage, MessageEntity::sent);
        // When found, this is the first message's id; otherwise it is the id given by the second
        // post.
        QCOMPARE(shown.messageId, storedId(backend, final));
        QVERIFY(fx.box().isEmpty());

        // Loading the thread again shows that the sent row and the server's row do not appear as
        // two, and that an edited reply's first text does not come back.
        QVERIFY(fx.load(ThreadFixture::buyer));
        QCOMPARE(rowsWith(fx.thread->state().messages, final), 1);
        QCOMPARE(rowsWith(fx.thread->state().messages, first), edit ? 0 : 1);
    }

    // A picture whose upload loses its answer never had its reply posted: that is a plain
    // failure, whatever became of the upload, and "Kirim Ulang" sends it without a look.
    void aPictureWhoseUploadFailsIsAPlainFailure_data() {
        QTest::addColumn<FakeFault>("answer");
        QTest::newRow("503 page") << FakeFault::withStatus(503, gatewayPage, "text/html");
        QTest::newRow("504 page after storing")
            << FakeFault::handledThenAnswered(504, gatewayPage, "text/html");
        QTest::newRow("connection dropped after storing") << FakeFault::handledThenDropped();
    }
    void aPictureWhoseUploadFailsIsAPlainFailure() {
        QFETCH(FakeFault, answer);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        // The folder is deleted with this object, so it has to outlive the resend as well as the
        // first send.
        QTemporaryDir folder;
        MessageCubit::Reply picture;
        picture.imagePath = folder.filePath(QStringLiteral("kemasan.png"));
        QFile file(*picture.imagePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Eight PNG signature bytes and then plain text: the file starts like a PNG but holds no
        // picture data.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + "kemasan");
        // Closing writes the buffered bytes out before the sender is given the path.
        file.close();

        backend.injectFault("POST", QStringLiteral("storage/upload"), answer);
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       picture));
        QCOMPARE(backend.requestsTo(replyRoute).size(), 0);
        const MessageEntity failed = fx.thread->state().messages.first();
        QCOMPARE(failed.isSendMessage, MessageEntity::failed);
        QVERIFY(!thread_rules::isOutcomeUnknown(failed));
        // The row still carries a reason for its failure, just not the one that marks an unknown
        // outcome.
        QVERIFY(!failed.logMessage.value_or(QString()).isEmpty());

        backend.clearFaults();
        const QString listRoute =
            QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer);
        // Loading the thread may already have read this route, so the check below compares against
        // this count and not against zero.
        const qsizetype reads = backend.requestsTo(listRoute).size();
        const qint64 before = fx.sender->state().sequence;
        awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, failed));
        QTRY_VERIFY(fx.sender->state().sequence > before &&
                    fx.sender->state().kind == MessageState::updateReply);
        QVERIFY(fx.sender->state().success);
        QCOMPARE(backend.requestsTo(listRoute).size(), reads);
        // The first attempt stopped at the upload, so this single post is the resend's.
        QCOMPARE(backend.requestsTo(replyRoute).size(), 1);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(GatewayAnswersTest)
#include "test_gateway_answers.moc"
