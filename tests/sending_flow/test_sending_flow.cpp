/*
 * Follows a text reply from the composer to the fake backend and reads the outcome back from the
 * thread, the conversation row and the recorded requests. Sending is asynchronous: the immediate
 * effects are checked straight after the call, and the confirmed or failed state is awaited for up
 * to appearLimitMs. Blank text and a repeated selection are checked after posted events have run,
 * so that an unwanted send or load has had its chance to show.
 */
#include "sending_flow_fixture.h"
#include "support/appear_limit.h"
#include "support/posted_events.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Faults are set on the route pattern, with the buyer id as a placeholder; recorded requests are
// matched by their path ending instead.
const QString sendingFlowReply = QStringLiteral("chat/session/{buyerId}/reply");

} // namespace

// Type, press Enter, see the reply in the thread and on the conversation row, confirmed or
// failed, through the real HTTP path.
class SendingFlowTest : public QObject {
    Q_OBJECT
private:
    // Rebuilt by init for every test function and data row; cleanup destroys it, which waits for
    // unfinished sends before the next test begins.
    std::unique_ptr<SendingFlowFixture> m_fx;

    // Keeps the recorded order, so the first body belongs to the earliest reply and the size is
    // the number of reply requests.
    QList<QJsonObject> replyBodies() const {
        QList<QJsonObject> out;
        for (const RecordedRequest& request : m_fx->app.http.backend.requests())
            if (request.method == "POST" && request.path.endsWith(QStringLiteral("/reply")))
                out.append(request.bodyJson().object());
        return out;
    }
    // The thread lists its newest message first and must not be empty here. The reference leads
    // into the current state, so the waits call this anew each time instead of keeping it.
    const MessageEntity& newest() const { return m_fx->thread->state().messages.first(); }

private slots:
    void init() {
        m_fx = std::make_unique<SendingFlowFixture>();
        // If a check in init fails, Qt Test skips the test function, so the tests can rely on the
        // buyer's row and the open thread.
        QVERIFY(m_fx->loadList());
        QVERIFY(m_fx->open());
    }
    void cleanup() { m_fx.reset(); }

    void enterSendsTrimmedTextAndConfirmsIt() {
        const qsizetype before = m_fx->thread->state().messages.size();
        m_fx->column->setComposerText(QStringLiteral("  Baik kak, kami cek  "));
        QVERIFY(m_fx->enter());
        // The optimistic row and the conversation row come at once, the composer empties.
        QCOMPARE(m_fx->column->composerText(), QString());
        QCOMPARE(m_fx->thread->state().messages.size(), before + 1);
        QCOMPARE(newest().content, QStringLiteral("Baik kak, kami cek"));
        // Nothing has waited since Enter, so the server's answer has not been handled yet and the
        // row must still be sending.
        QCOMPARE(newest().isSendMessage, MessageEntity::sending);
        QCOMPARE(m_fx->row(SendingFlowFixture::buyer)->lastMessage,
                 QStringLiteral("Baik kak, kami cek"));

        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::sent; },
                                appearLimitMs));
        // A missing id becomes 0 and fails like a zero one: a confirmed row must carry a positive
        // id.
        QVERIFY(newest().messageId.value_or(0) > 0);
        const QList<QJsonObject> bodies = replyBodies();
        // One Enter makes one request, and the trimming must reach the request body, not just the
        // row on screen.
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QStringLiteral("content")).toString(),
                 QStringLiteral("Baik kak, kami cek"));
    }

    // Shift+Enter and a held Enter never send; Enter-to-send off leaves Enter to the text box.
    void enterKeys() {
        m_fx->column->setComposerText(QStringLiteral("baris satu"));
        QVERIFY(!m_fx->enter(Qt::ShiftModifier));
        // The repeated key is taken, hence true, yet sends nothing; Shift+Enter above gives false
        // and is left to the text box.
        QVERIFY(m_fx->enter(Qt::NoModifier, true));
        // Qt reports the keypad's Enter as Key_Enter, apart from Key_Return; the column leaves it
        // to the text box even with Enter-to-send on.
        QVERIFY(!m_fx->column->composerKey(Qt::Key_Enter, Qt::KeypadModifier, false));
        QCOMPARE(m_fx->column->composerText(), QStringLiteral("baris satu"));
        QCOMPARE(m_fx->thread->state().messages.first().content == QStringLiteral("baris satu"),
                 false);

        SettingsEntity off;
        off.enterToSendMessage = false;
        // The column is not rebuilt, so the changed setting must apply to the very next key.
        m_fx->app.get<AccountHelper>().setSettings(off);
        QVERIFY(!m_fx->column->enterToSend());
        QVERIFY(!m_fx->enter());
        QCOMPARE(m_fx->column->composerText(), QStringLiteral("baris satu"));
        // Counted at the end, this covers the key presses under both settings.
        QCOMPARE(replyBodies().size(), 0);
    }

    void failedReplyIsMarkedFailed_data() {
        // Status 0 selects the dropped connection. The code column holds the expected log text;
        // when it is empty, the row only has to carry some text.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("server text") << 500 << "server rusak";
        QTest::newRow("dropped connection") << 0 << "";
    }
    void failedReplyIsMarkedFailed() {
        QFETCH(int, status);
        QFETCH(QString, code);
        FakeBackend& backend = m_fx->app.http.backend;
        // With 500, the message field of the JSON body must arrive unchanged as the row's
        // logMessage: "server rusak" in, "server rusak" out.
        backend.injectFault("POST", sendingFlowReply,
                            status ? FakeFault::withStatus(status, R"({"message":"server rusak"})")
                                   : FakeFault::dropped());
        m_fx->column->setComposerText(QStringLiteral("tidak terkirim"));
        m_fx->column->sendMessage();
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::failed; },
                                appearLimitMs));
        QCOMPARE(newest().content, QStringLiteral("tidak terkirim"));
        // A missing log text counts as empty and ends the test here, so the dereference below has
        // a value to read.
        QVERIFY(!newest().logMessage.value_or(QString()).isEmpty());
        if (!code.isEmpty())
            QCOMPARE(*newest().logMessage, code);
        // The conversation row keeps the reply as its last message.
        QCOMPARE(m_fx->row(SendingFlowFixture::buyer)->lastMessage,
                 QStringLiteral("tidak terkirim"));
    }

    // The same text again while the first is still on its way sends nothing and keeps it.
    void duplicateWhileSending() {
        using namespace std::chrono_literals;
        // The delay keeps the first reply unanswered while the second is tried. It must stay
        // shorter than appearLimitMs, or the wait below gives up first.
        m_fx->app.http.backend.injectFault("POST", sendingFlowReply, FakeFault::delayed(1500ms));
        m_fx->column->setComposerText(QStringLiteral("ok"));
        m_fx->column->sendMessage();
        // The added spaces show that trimmed texts are compared: " ok " counts as a repeat of
        // "ok".
        m_fx->column->setComposerText(QStringLiteral(" ok "));
        m_fx->column->sendMessage();
        QCOMPARE(m_fx->column->composerText(), QStringLiteral(" ok "));
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::sent; },
                                appearLimitMs));
        QCOMPARE(replyBodies().size(), 1);
        // Once confirmed, the same text goes again.
        m_fx->column->sendMessage();
        QCOMPARE(m_fx->column->composerText(), QString());
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The count reaches 2 once the second request is recorded, which can be before its
                // answer; the state check waits for the answer.
                return replyBodies().size() == 2 && newest().isSendMessage == MessageEntity::sent;
            },
            appearLimitMs));
    }

    // Blank text with nothing staged sends nothing and empties the composer.
    void blankIsNotSent() {
        // Both values are taken before Enter because opening the conversation has already filled
        // the thread; the checks below look for no change, not for fixed numbers.
        const auto sent = m_fx->sender->state().sequence;
        const qsizetype shown = m_fx->thread->state().messages.size();
        m_fx->column->setComposerText(QStringLiteral("  \n "));
        QVERIFY(m_fx->enter());
        QCOMPARE(m_fx->column->composerText(), QString());
        // A send shows its message at once.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(m_fx->sender->state().sequence, sent);
        QCOMPARE(m_fx->thread->state().messages.size(), shown);
        QCOMPARE(replyBodies().size(), 0);
    }

    // Choosing clears the composer; the chosen conversation loads once; a first-page reload of
    // the list loads it again.
    void selection() {
        const QString history = QStringLiteral("/message/list");
        // Opening the conversation in init has already requested history, so later counts are
        // relative: the other conversation makes it loaded + 1, the refresh loaded + 2.
        const int loaded = m_fx->requests("GET", history);
        QCOMPARE(m_fx->column->lastLoadedBuyerId(), SendingFlowFixture::buyer);
        const ConversationEntity open = *m_fx->row(SendingFlowFixture::buyer);
        // This buyer is the last one loaded, so selecting it again must not request its history.
        m_fx->buyers->selectBuyer(open, BuyerOngoingEnum::selected);
        // A load would show at once.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(m_fx->thread->state().fetchStatus, DataStatusEnum::loaded);
        QCOMPARE(m_fx->requests("GET", history), loaded);

        m_fx->column->setComposerText(QStringLiteral("draf"));
        const ConversationEntity other = m_fx->buyers->state().buyers.last();
        QVERIFY(other.buyerId != SendingFlowFixture::buyer);
        // The two phases are driven apart: selecting empties the draft without a request, and
        // selected brings the load.
        m_fx->buyers->selectBuyer(other, BuyerOngoingEnum::selecting);
        QCOMPARE(m_fx->column->composerText(), QString());
        QCOMPARE(m_fx->requests("GET", history), loaded);
        m_fx->buyers->selectBuyer(other, BuyerOngoingEnum::selected);
        QVERIFY(m_fx->waitThread());
        // The status was loaded before this choice too, so the buyer id and the request count are
        // what prove that the other conversation was fetched.
        QCOMPARE(m_fx->thread->state().buyerId, other.buyerId);
        QCOMPARE(m_fx->requests("GET", history), loaded + 1);

        m_fx->buyers->refresh();
        // Waits on the request count because the thread may still read loaded until the list's
        // answer starts the new load.
        QVERIFY(QTest::qWaitFor([&] { return m_fx->requests("GET", history) == loaded + 2; },
                                appearLimitMs));
    }
};

PELNARI_TEST(SendingFlowTest)
#include "test_sending_flow.moc"
