/*
 * Tests how a realtime message holder turns server-sent events into state, with a fake HTTP
 * backend at one end and a clock moved by hand at the other. Each test gets a new fixture and
 * holder, opens the stream, then feeds it either through the backend's control route or with raw
 * event text pushed into the open stream. Progress is followed through the state's sequence
 * number, which the tests expect to rise by one for each accepted, failed or lost announcement.
 * Retry pauses and the periodic check pass only when a test advances the clock, while waits for
 * network results run the event loop in real time.
 */
#include "core/services/notifications/notification_service.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/notifications/buyer_message_toasts.h"
#include "support/recording_notifier.h"
#include "support/stream_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;
using State = SseConnectionState;

namespace {

const QString streamPath = QStringLiteral("chat/session/list/stream");
// Must be a conversation the backend already holds: the message test compares its store name,
// picture and title, and reads its history by this id.
constexpr qint64 seededBuyer = 90002;

QJsonDocument buyerMessage(qint64 buyerId, const QString& content, const QJsonArray& chunks) {
    return QJsonDocument(QJsonObject{{QStringLiteral("buyer_id"), buyerId},
                                     {QStringLiteral("content"), content},
                                     {QStringLiteral("chunks"), chunks}});
}

} // namespace

// Events of the fake backend's stream become the holder's state.
class MessageRealtimeCubitTest : public QObject {
    Q_OBJECT
private:
    // Owns the backend and the clock that the holder is built on, so it has to outlive m_cubit.
    std::unique_ptr<StreamFixture> m_fx;
    std::unique_ptr<MessageRealtimeCubit> m_cubit;
    // Read through a lambda each time the holder asks, so a test can change it after init has
    // built the holder.
    bool m_signedIn = true;

    // The fixture's own manager pointer is moved away in init, so from then on the manager is
    // reached through the holder.
    SseManager& manager() { return m_cubit->manager(); }
    // Waits for both ends: the client reports connected, and the backend counts one open stream,
    // so that a later push or drop meets a stream that is there.
    void connectAndWait() {
        m_cubit->connect();
        QVERIFY(m_fx->reaches(State::connected));
        QVERIFY(m_fx->streamsOpen(1));
    }
    // Compares with >= because a further event may already have been handled when the condition is
    // next looked at. The limit is 10 seconds of real time, unaffected by the test clock.
    bool waitForSequence(qint64 sequence) {
        return QTest::qWaitFor([&] { return m_cubit->state().sequence >= sequence; }, 10000);
    }
    bool reaches(State state) {
        return QTest::qWaitFor([&] { return manager().connectionState() == state; }, 10000);
    }
    // Through the backend's loopback control route, as the demo does it.
    QJsonObject postBuyerMessage(const QString& content, const QJsonArray& chunks = {}) {
        const Outcome outcome = run(m_fx->http.client->post(
            "fake/stream/buyer-message", buyerMessage(seededBuyer, content, chunks)));
        // Without a reply the result is an empty object, so the callers' field comparisons fail on
        // missing values instead of reading through a null reply.
        return outcome.reply ? outcome.reply->body.toObject().value(u"data").toObject()
                             : QJsonObject();
    }

private slots:
    void init() {
        m_fx = std::make_unique<StreamFixture>();
        // Qt Test uses one object for all tests and data rows, so a row that signed out would
        // otherwise carry over into the next.
        m_signedIn = true;
        m_cubit = std::make_unique<MessageRealtimeCubit>(
            std::move(m_fx->manager), [this] { return m_signedIn; }, m_fx->clock);
    }
    void cleanup() {
        // The holder goes first, since it still refers to the fixture's clock.
        m_cubit.reset();
        m_fx.reset();
    }

    // A buyer writes into a seeded conversation: the state's row, message and notification
    // agree with the stored message, and the notification reaches the platform layer.
    void buyerMessageBecomesConversationMessageAndNotification() {
        RecordingNotifier notifier;
        RecordingSoundPlayer sounds;
        NotificationService service(notifier, sounds, m_fx->clock);
        AccountHelper account;
        BuyerMessageToasts toasts(service, account);
        // Connected before the stream opens so that no state change is missed. Only a hasData
        // state whose conversation is marked isOpposite gives a toast; an absent flag counts as
        // false.
        QObject::connect(m_cubit.get(), &CubitBase::stateChanged, m_cubit.get(), [&] {
            const MessageRealtimeState& state = m_cubit->state();
            if (state.kind == MessageRealtimeState::hasData &&
                state.conversation.isOpposite.value_or(false))
                toasts.show(state.notification);
        });
        connectAndWait();

        // Holds a four-byte emoji and markup characters; the comparisons below expect both
        // unchanged in the message, the history, the row and the notification.
        const QString content = QString::fromUtf8("Kak, ukuran L ready? \xF0\x9F\x99\x8F <b>&");
        // Cut inside the JSON and inside the emoji's bytes.
        const QJsonObject reply = postBuyerMessage(content, QJsonArray{40, 37, 200, 1});
        // However many pieces the event arrives in, it has to count as one.
        QVERIFY(waitForSequence(1));
        const MessageRealtimeState& state = m_cubit->state();
        QCOMPARE(state.kind, int(MessageRealtimeState::hasData));

        const QJsonObject stored = reply.value(u"message").toObject();
        QCOMPARE(state.message.messageId, stored.value(u"message_id").toInteger());
        QCOMPARE(state.message.content, content);
        QCOMPARE(state.message.createdAt, stored.value(u"created_at").toString());
        QCOMPARE(state.message.isSendMessage, MessageEntity::sent);
        QCOMPARE(state.message.isNeedUpdate, false);

        // The history serves the same message.
        const Outcome history = run(m_fx->http.client->get(
            ApiPath{"chat/session", seededBuyer, "message/list"}, ApiQuery().add("cursor", 0)));
        // The newest message is expected first in the list, on the page for cursor 0.
        const QJsonObject newest =
            history.reply->body.toObject().value(u"data").toArray().first().toObject();
        QCOMPARE(newest.value(u"message_id").toInteger(), state.message.messageId);
        QCOMPARE(newest.value(u"content").toString(), content);

        QCOMPARE(state.conversation.buyerId, seededBuyer);
        QCOMPARE(state.conversation.lastMessage, content);
        QCOMPARE(state.conversation.isOpposite, true);
        QCOMPARE(state.conversation.storeName, u"Gadget Murah Jaya"_s);
        // The buyer's picture as the list serves it: an address, not the seed's own name.
        QVERIFY2(
            state.conversation.thumbnail.value_or(QString()).startsWith(u"http://127.0.0.1:"_s),
            qPrintable(state.conversation.thumbnail.value_or(u"none"_s)));
        QCOMPARE(state.notification.title, u"Wahyu Anggraini - Gadget Murah Jaya"_s);
        QCOMPARE(state.notification.body, content);

        // One event gives exactly one notification.
        QCOMPARE(notifier.shown.size(), 1);
        const DesktopNotification shown = notifier.shown.first();
        QCOMPARE(shown.title, state.notification.title);
        QCOMPARE(shown.body, content);
        // The launch payload is itself JSON held in a string, so it is parsed before its buyer
        // fields can be compared.
        const QJsonObject payload = QJsonDocument::fromJson(shown.launchPayload.toUtf8()).object();
        QCOMPARE(payload.value(u"buyerId").toInteger(), seededBuyer);
        QCOMPARE(payload.value(u"buyerName").toString(), u"Wahyu Anggraini"_s);
    }

    // An unreadable event fails the state; the next one is read as usual.
    void parseErrorFailsAndTheStreamGoesOn_data() {
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("not JSON") << QByteArray("event: message\ndata: {\"buyer_id\": 1,\n\n")
                                  << u"FormatException"_s;
        QTest::newRow("no buyer id")
            << QByteArray("event: message\ndata: {\"x\": 1}\n\n") << u"buyer_id"_s;
        // Valid JSON, but an array at the top level, so it has to fail for its shape and not for
        // its syntax.
        QTest::newRow("not an object")
            << QByteArray("event: message\ndata: [1]\n\n") << u"no JSON object"_s;
        // Both ids are usable here, and extra_info is a string that itself holds JSON. Its text
        // parses to an array, so only that inner shape can cause the failure.
        QTest::newRow("extra_info not an object")
            << QByteArray("event: message\ndata: {\"buyer_id\": 1, \"message_id\": 3, "
                          "\"extra_info\": \"[1]\"}\n\n")
            << u"extra_info"_s;
    }
    void parseErrorFailsAndTheStreamGoesOn() {
        QFETCH(QByteArray, bad);
        QFETCH(QString, errorPart);
        connectAndWait();
        // Pushed raw because the control route builds its event from a buyer and a content, and
        // could not produce these broken ones.
        m_fx->http.backend.eventStreams().pushRaw(bad);
        QVERIFY(waitForSequence(1));
        QCOMPARE(m_cubit->state().kind, int(MessageRealtimeState::failed));
        QVERIFY(m_cubit->state().errorText.startsWith(
            QString::fromUtf8(MessageRealtimeCubit::failurePrefix)));
        QVERIFY2(m_cubit->state().errorText.contains(errorPart),
                 qPrintable(m_cubit->state().errorText));

        postBuyerMessage(u"lagi"_s);
        // The failed event took number 1, so the good one that follows is number 2.
        QVERIFY(waitForSequence(2));
        QCOMPARE(m_cubit->state().kind, int(MessageRealtimeState::hasData));
        QCOMPARE(manager().connectionState(), State::connected);
    }

    // Other events, events without data and comments change nothing; equal events are each
    // seen.
    void ignoredEventsAndRepeats() {
        connectAndWait();
        // Created after the connection stands, so only changes caused by the pushed events are
        // counted.
        QSignalSpy changes(m_cubit.get(), &CubitBase::stateChanged);
        // The blank line at the end closes the event, which makes two copies in a row two events.
        // With no content field given, last_message supplies the message's text.
        const QByteArray same = "event: message\ndata: {\"buyer_id\": 7, \"message_id\": 5, "
                                "\"last_message\": \"a\"}\n\n";
        // The ignored blocks go ahead of the two equal events in a single push. Once sequence 2 is
        // reached they have been read as well, so exactly two changes shows they caused none.
        m_fx->http.backend.eventStreams().pushRaw(": ping\n\nevent: typing\ndata: {}\n\n"
                                                  "event: message\n\n" +
                                                  same + same);
        QVERIFY(waitForSequence(2));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(m_cubit->state().message.content, u"a"_s);
    }

    // Ids that are no positive integers name no message: every delivery, a repeat too, is
    // refused with one line in the log.
    void eventsWithoutUsableIdsAreRefused_data() {
        // The key column names the field that both the log line and the error text must mention.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("key");
        QTest::newRow("no message id") << QByteArray(R"({"buyer_id": 90002})") << u"message_id"_s;
        QTest::newRow("null message id")
            << QByteArray(R"({"buyer_id": 90002, "message_id": null})") << u"message_id"_s;
        QTest::newRow("zero message id")
            << QByteArray(R"({"buyer_id": 90002, "message_id": 0})") << u"message_id"_s;
        QTest::newRow("negative message id")
            << QByteArray(R"({"buyer_id": 90002, "message_id": -4})") << u"message_id"_s;
        QTest::newRow("fractional message id")
            << QByteArray(R"({"buyer_id": 90002, "message_id": 7.5})") << u"message_id"_s;
        QTest::newRow("message id as text")
            << QByteArray(R"({"buyer_id": 90002, "message_id": "7"})") << u"message_id"_s;
        // The message id 8 is usable, so the refusal can only come from the buyer id.
        QTest::newRow("fractional buyer id")
            << QByteArray(R"({"buyer_id": 1.5, "message_id": 8})") << u"buyer_id"_s;
        QTest::newRow("zero buyer id")
            << QByteArray(R"({"buyer_id": 0, "message_id": 8})") << u"buyer_id"_s;
    }
    void eventsWithoutUsableIdsAreRefused() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, key);
        connectAndWait();
        for (int delivery = 1; delivery <= 2; ++delivery) {
            // Has to be registered before the push. Qt Test fails the test if an expected message
            // never appears, so this checks the log line as well as silencing it.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"refused.*"_s + key));
            m_fx->http.backend.eventStreams().pushRaw("event: message\ndata: " + payload + "\n\n");
            QVERIFY(waitForSequence(delivery));
            QCOMPARE(m_cubit->state().kind, int(MessageRealtimeState::failed));
            QVERIFY2(m_cubit->state().errorText.contains(key),
                     qPrintable(m_cubit->state().errorText));
        }
    }

    // A server that replays what it delivered and closes at once keeps the pause growing; a
    // message not delivered before starts the count again. Each connection after a loss is
    // announced as lost: what was sent meanwhile has to be read again.
    void onlyNewMessagesResetTheBackOff() {
        connectAndWait();
        const QJsonObject first = postBuyerMessage(u"halo"_s);
        QVERIFY(waitForSequence(1));
        QVERIFY(!m_cubit->state().repeated);
        // Built from the event the backend returned for the first message, so the replay carries
        // the same ids and counts as already delivered.
        const QByteArray replay = EventStreams::messageEvent(first.value(u"event").toObject());
        for (int attempt = 1; attempt <= 3; ++attempt) {
            m_fx->http.backend.eventStreams().pushRaw(replay);
            // Each round takes two numbers, one for the replay and one for the loss announced on
            // reconnecting. After the first message at 1, the replays are 2, 4 and 6 and the
            // losses 3, 5 and 7.
            QVERIFY(waitForSequence(2 * attempt));
            QVERIFY(m_cubit->state().repeated);
            m_fx->http.backend.eventStreams().dropAll();
            QVERIFY(reaches(State::waiting));
            // The replay just received must not have reset the count: it stands at 1, 2 and 3 in
            // the three rounds.
            QCOMPARE(manager().retryCount(), attempt);
            // The pause grows with the count, so the clock moves 2, 4 and then 6 seconds.
            m_fx->clock.advance(std::chrono::seconds(2 * attempt));
            QVERIFY(reaches(State::connected));
            QVERIFY(m_fx->streamsOpen(1));
            QCOMPARE(m_cubit->state().sequence, 2 * attempt + 1);
            QCOMPARE(m_cubit->state().kind, int(MessageRealtimeState::lost));
        }
        postBuyerMessage(u"baru"_s);
        // One first message, three rounds of two and this new message make 8.
        QVERIFY(waitForSequence(8));
        QVERIFY(!m_cubit->state().repeated);
        QCOMPARE(manager().retryCount(), 0);
    }

    // Every 1800 s: restarted only when signed in, not connected and out of attempts.
    void periodicCheck_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("giveUp");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("given up, signed in") << true << true << true;
        QTest::newRow("given up, signed out") << false << true << false;
        QTest::newRow("still retrying") << true << false << false;
    }
    void periodicCheck() {
        QFETCH(bool, signedIn);
        QFETCH(bool, giveUp);
        QFETCH(bool, restarts);
        m_signedIn = signedIn;
        // Every attempt to open the stream is answered with 503 until clearFaults is called, so
        // the retry count only climbs.
        m_fx->http.backend.injectFault(streamPath, FakeFault::withStatus(503, "{}"));
        m_cubit->connect();
        // Three failed attempts leave the manager still retrying; only maxRetries of them use up
        // its attempts.
        const int attempts = giveUp ? SseManager::maxRetries : 3;
        // The waiting state must be reached before the clock moves, because the pause to be
        // skipped starts only then.
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            QVERIFY(reaches(State::waiting));
            m_fx->clock.advance(std::chrono::seconds(2 * attempt));
        }
        if (giveUp)
            QVERIFY(reaches(State::givenUp));
        if (!giveUp) {
            // A stream still retrying is left to its own pauses: the check never stops it.
            QSignalSpy states(&manager(), &SseManager::connectionStateChanged);
            // The spy records each change during the interval. The final state alone would not
            // tell, since a stop followed by a new start could end in the same state as an
            // ordinary retry.
            m_cubit->periodicCheckConnection();
            m_fx->clock.advance(MessageRealtimeCubit::checkInterval);
            for (const QList<QVariant>& change : std::as_const(states))
                QVERIFY(change.first().value<State>() != State::stopped);
            return;
        }
        // With the fault gone a restart can succeed, so a missing one in the signed-out row is due
        // to the check and not to the backend.
        m_fx->http.backend.clearFaults();
        const int before = m_fx->streamRequests();
        m_cubit->periodicCheckConnection();
        // One second short of the interval no request may go out; the next second completes it.
        m_fx->clock.advance(MessageRealtimeCubit::checkInterval - 1s);
        QCOMPARE(m_fx->streamRequests(), before);
        m_fx->clock.advance(1s);
        if (restarts) {
            QVERIFY(reaches(State::connected));
            QCOMPARE(manager().retryCount(), 0);
        } else {
            // The check acts at once: a restart would have left givenUp already.
            QCOMPARE(manager().connectionState(), State::givenUp);
        }
        // A restart costs exactly one request, and without one the count stays where it was.
        QCOMPARE(m_fx->streamRequests(), before + (restarts ? 1 : 0));
    }

    void closeEndsTheStreamAndTheCheck() {
        connectAndWait();
        m_cubit->periodicCheckConnection();
        m_cubit->close();
        QVERIFY(m_fx->streamsOpen(0));
        QCOMPARE(manager().connectionState(), State::closed);
        // Connecting after close must do nothing. Two hours cover four intervals of 1800 seconds,
        // so a check still running would have had its turn; the single request is the one from the
        // start of the test.
        m_cubit->connect();
        m_fx->clock.advance(2h);
        QCOMPARE(m_fx->streamRequests(), 1);
        // Neither a first connection nor closing counts as an event, so the state keeps its
        // initial kind.
        QCOMPARE(m_cubit->state().kind, int(MessageRealtimeState::init));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
PELNARI_TEST(MessageRealtimeCubitTest)
#include "test_message_realtime_cubit.moc"
