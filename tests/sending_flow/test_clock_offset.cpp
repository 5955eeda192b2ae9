#include "core/services/sse/sse_manager.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "inbox/inbox_listeners.h"
#include "sending_flow_fixture.h"
#include "streaming/event_streams.h"
#include "support/backend_realtime.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "thread/message_thread.h"

#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

// The conversation column and the inbox as the chat page wires them, with the event stream on
// and a server whose clock can be set apart from this computer's.
struct ClockOffsetFixture : SendingFlowFixture {
    std::unique_ptr<MessageRealtimeCubit> realtime;
    std::unique_ptr<InboxListeners> inbox;

    ClockOffsetFixture() {
        realtime = realtimeOnBackend(app, clock);
        column->setHolders(holders(realtime.get()));
        inbox = std::make_unique<InboxListeners>();
        InboxListeners::Holders listened;
        listened.buyers = buyers.get();
        listened.messages = thread.get();
        listened.realtime = realtime.get();
        inbox->listen(listened);
    }
    ~ClockOffsetFixture() {
        inbox.reset();
        column->setHolders(holders(nullptr));
        realtime.reset();
    }

    CenterChatController::Holders holders(MessageRealtimeCubit* stream) {
        CenterChatController::Holders out;
        out.buyers = buyers.get();
        out.messages = thread.get();
        out.sender = sender.get();
        out.realtime = stream;
        out.activity = activity.get();
        out.menu = menu.get();
        out.shortcuts = shortcuts.get();
        return out;
    }

    // The server's clock, this many seconds from this computer's, through its control route.
    bool setServerClock(qint64 seconds) {
        const Outcome outcome = run(app.http.client->post(
            "fake/clock", QJsonDocument(QJsonObject{{QStringLiteral("offset_seconds"), seconds}})));
        return outcome.reply && app.http.backend.world().clockOffset() == seconds;
    }
    bool streamOpen() {
        realtime->connect();
        return QTest::qWaitFor([&] { return app.http.backend.eventStreams().openCount() == 1; },
                               10000);
    }
    // Waits until the stream delivered this message, then applies the 1 s batches.
    bool streamed(qint64 messageId) {
        const bool arrived = QTest::qWaitFor(
            [&] {
                const MessageRealtimeState& state = realtime->state();
                return state.kind == MessageRealtimeState::hasData &&
                       state.message.messageId == messageId;
            },
            10000);
        clock.advance(1s);
        return arrived;
    }
    // The buyer writes, as the demo's route does it; the message's id.
    qint64 buyerWrites(qint64 buyerId, const QString& content) {
        const Outcome outcome = run(app.http.client->post(
            "fake/stream/buyer-message",
            QJsonDocument(QJsonObject{{QStringLiteral("buyer_id"), buyerId},
                                      {QStringLiteral("content"), content}})));
        if (!outcome.reply)
            return -1;
        return outcome.reply->body.toObject()
            .value(u"data")
            .toObject()
            .value(u"message")
            .toObject()
            .value(u"message_id")
            .toInteger(-1);
    }
    // The event of a message stored meanwhile, pushed raw: what a replay after a reconnect sends.
    bool pushEventOf(const QJsonObject& message) {
        const QByteArray event = EventStreams::messageEvent(
            EventStreams::realtimePayload(app.http.backend.world(), message));
        const Outcome outcome = run(app.http.client->post(
            "fake/stream/raw",
            QJsonDocument(QJsonObject{{QStringLiteral("text"), QString::fromUtf8(event)}})));
        return outcome.reply.has_value();
    }

    // Pushes the event of `message` and waits until the stream delivered it (again, when it was
    // delivered before), then applies the 1 s batches.
    bool delivered(const QJsonObject& message) {
        const qint64 sequence = realtime->state().sequence;
        const qint64 messageId = message.value(u"message_id").toInteger();
        if (!pushEventOf(message))
            return false;
        const bool arrived = QTest::qWaitFor(
            [&] {
                const MessageRealtimeState& state = realtime->state();
                return state.sequence > sequence && state.message.messageId == messageId;
            },
            10000);
        clock.advance(1s);
        return arrived;
    }

    // The agent replies in the open conversation, the stream echoes it, then the buyer answers.
    // The reply's and the answer's ids.
    std::pair<qint64, qint64> replyThenBuyerAnswers(const QString& reply, const QString& answer) {
        MessageCubit::Reply text;
        text.content = reply;
        awaitTask(sender->replyMessageToMarketPlace(buyer, store, text));
        const qint64 replyId = sender->state().message.messageId.value_or(-1);
        if (replyId <= 0 || !streamed(replyId))
            return {-1, -1};
        const qint64 answerId = buyerWrites(buyer, answer);
        if (answerId <= 0 || !streamed(answerId))
            return {replyId, -1};
        return {replyId, answerId};
    }
};

qsizetype indexOfId(const QList<MessageEntity>& rows, qint64 id) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].messageId == id)
            return i;
    return -1;
}

qsizetype indexOfBuyer(const RowList<ConversationEntity>& rows, qint64 buyerId) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].buyerId == buyerId)
            return i;
    return -1;
}

void serverClocks() {
    QTest::addColumn<int>("serverClock");
    QTest::newRow("clocks agree") << 0;
    QTest::newRow("this computer 90 s ahead") << -90;
    QTest::newRow("this computer 90 s behind") << 90;
}

} // namespace

// This computer's clock is never ranked against the server's: a reply written here takes the
// server's time once confirmed, and what the server sends later stands above it.
class ClockOffsetTest : public QObject {
    Q_OBJECT
private slots:
    // The buyer's answer to a reply is the row's last message, unanswered, and stands above
    // the reply in the thread, whatever the difference between the clocks.
    void buyersAnswerTakesTheRowAndStandsAboveTheReply_data() { serverClocks(); }
    void buyersAnswerTakesTheRowAndStandsAboveTheReply() {
        QFETCH(int, serverClock);
        ClockOffsetFixture fx;
        QVERIFY(fx.setServerClock(serverClock));
        QVERIFY(fx.loadList());
        QVERIFY(fx.open());
        QVERIFY(fx.streamOpen());
        MessageThread view;
        view.attach(fx.thread.get(), fx.sender.get(), fx.buyers.get());
        view.setBuyerId(SendingFlowFixture::buyer);
        const QString answer = QStringLiteral("Oke kak, saya tunggu resinya");
        const auto [replyId, answerId] =
            fx.replyThenBuyerAnswers(QStringLiteral("Pesanan dikirim sore ini ya kak"), answer);
        QVERIFY(replyId > 0);
        QVERIFY(answerId > 0);

        const ConversationEntity* row = fx.row(SendingFlowFixture::buyer);
        QVERIFY(row);
        QCOMPARE(row->lastMessage, answer);
        QCOMPARE(row->isOpposite, true);
        QCOMPARE(row->isUnReply, true);
        QVERIFY(!row->localSendDate);
        QCOMPARE(indexOfBuyer(fx.buyers->state().buyers, SendingFlowFixture::buyer), 0);

        const QList<MessageEntity> rows = fx.thread->state().messages;
        QCOMPARE(indexOfId(rows, answerId), 0);
        QCOMPARE(indexOfId(rows, replyId), 1);
        // The confirmed reply carries the server's time, as a later page does.
        const QJsonObject* stored = fx.app.http.backend.world().messages.find(replyId);
        QVERIFY(stored);
        QCOMPARE(rows.at(1).sendDate, stored->value(u"send_date").toString());
        // Its bubble shows that time too.
        const QDateTime sent =
            QDateTime::fromString(stored->value(u"send_date").toString(), Qt::ISODateWithMs);
        QVERIFY(sent.isValid());
        const auto shown = [&view, reply = replyId]() -> QString {
            for (const ThreadRow& row : view.rows().items())
                if (row.messageId == reply)
                    return row.timeText;
            return QStringLiteral("<missing>");
        };
        QTRY_COMPARE(shown(), sent.toLocalTime().toString(QStringLiteral("HH:mm")));
    }

    // An event whose message is older than the row's last one (one held up) leaves the row
    // where it stands, with its last message; a buyer message it brings counts once by its id,
    // as an event in order does.
    void lateEventKeepsPlaceAndTextAndCountsOnce_data() {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<int>>("minutesAfterLast");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("shownEvent");
        QTest::addColumn<int>("added");
        QTest::newRow("a late buyer message")
            << QList<qint64>{990777} << QList<int>{-60} << 2 << -1 << 1;
        QTest::newRow("a late buyer message delivered again")
            << QList<qint64>{990777, 990777} << QList<int>{-60, -60} << 2 << -1 << 1;
        QTest::newRow("two buyer messages out of order")
            << QList<qint64>{990778, 990777} << QList<int>{1, -60} << 0 << 0 << 2;
    }
    void lateEventKeepsPlaceAndTextAndCountsOnce() {
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<int>, minutesAfterLast);
        QFETCH(int, place);
        QFETCH(int, shownEvent);
        QFETCH(int, added);
        ClockOffsetFixture fx;
        QVERIFY(fx.loadList());
        QVERIFY(fx.streamOpen());
        const RowList<ConversationEntity> before = fx.buyers->state().buyers;
        QVERIFY(before.size() >= 3);
        const ConversationEntity held = before.at(2);
        const QDateTime last = QDateTime::fromString(*held.sendDate, Qt::ISODate);
        QVERIFY(last.isValid());

        for (qsizetype i = 0; i < ids.size(); ++i) {
            const QJsonObject event{
                {QStringLiteral("message_id"), ids.at(i)},
                {QStringLiteral("buyer_id"), held.buyerId},
                {QStringLiteral("content"), QStringLiteral("Pesan %1").arg(ids.at(i))},
                {QStringLiteral("extra_info"), QJsonValue()},
                {QStringLiteral("is_opposite"), true},
                {QStringLiteral("send_date"), last.addSecs(60 * minutesAfterLast.at(i))
                                                  .toOffsetFromUtc(7 * 3600)
                                                  .toString(Qt::ISODate)},
            };
            QVERIFY(fx.delivered(event));
        }

        const RowList<ConversationEntity>& rows = fx.buyers->state().buyers;
        QCOMPARE(indexOfBuyer(rows, held.buyerId), place);
        const ConversationEntity* row = fx.row(held.buyerId);
        QCOMPARE(row->unreadMessageCount.value_or(0), held.unreadMessageCount.value_or(0) + added);
        QCOMPARE(row->lastMessage, shownEvent < 0
                                       ? held.lastMessage
                                       : QStringLiteral("Pesan %1").arg(ids.at(shownEvent)));
        if (shownEvent < 0) {
            QCOMPARE(row->sendDate, held.sendDate);
            QCOMPARE(indexOfBuyer(rows, before.at(0).buyerId), 0);
        }
    }
};

PELNARI_TEST(ClockOffsetTest)
#include "test_clock_offset.moc"
