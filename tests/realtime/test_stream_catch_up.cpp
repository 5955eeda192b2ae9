#include "center_content/center_chat_controller.h"
#include "core/services/sse/sse_manager.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/get_unread_count_use_case.h"
#include "feature/domain/usecases/chat/read_message_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "inbox/inbox_listeners.h"
#include "streaming/event_streams.h"
#include "support/app_locator_fixture.h"
#include "support/backend_realtime.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;
using State = SseConnectionState;

namespace {

// The inbox, the open thread and the event stream wired as the chat page wires them (the
// inbox's listeners and the conversation column), over the fake backend, on a test clock.
struct StreamedInbox {
    static constexpr qint64 buyer = 90002;
    static constexpr qint64 store = 502;
    // A conversation the agent does not have open.
    static constexpr qint64 other = 90003;

    AppLocatorFixture app;
    ManualClock clock;
    std::unique_ptr<BuyersCubit> buyers;
    std::unique_ptr<MessagesCubit> thread;
    std::unique_ptr<MessageRealtimeCubit> realtime;
    std::unique_ptr<InboxListeners> inbox;
    std::unique_ptr<CenterChatController> column;
    std::unique_ptr<UnreadCountCubit> unread;
    // Messages the realtime holder announced (each one a notification in the app).
    QList<qint64> announced;

    StreamedInbox() {
        app.signIn();
        buyers = std::make_unique<BuyersCubit>(app.get<GetConversationListUseCase>(),
                                               app.get<UnreadMessageUseCase>(), clock);
        thread = std::make_unique<MessagesCubit>(app.locator, clock);
        realtime = realtimeOnBackend(app, clock);
        QObject::connect(realtime.get(), &CubitBase::stateChanged, realtime.get(), [this] {
            if (realtime->state().kind == MessageRealtimeState::hasData)
                announced.append(realtime->state().message.messageId.value_or(-1));
        });
        inbox = std::make_unique<InboxListeners>();
        InboxListeners::Holders inboxHolders;
        inboxHolders.buyers = buyers.get();
        inboxHolders.messages = thread.get();
        inboxHolders.realtime = realtime.get();
        inbox->listen(inboxHolders);
        column = std::make_unique<CenterChatController>(app.locator, clock);
        unread = std::make_unique<UnreadCountCubit>(app.get<GetUnreadCountUseCase>(),
                                                    app.get<ReadMessageUseCase>());
        CenterChatController::Holders holders;
        holders.buyers = buyers.get();
        holders.messages = thread.get();
        holders.realtime = realtime.get();
        holders.unreadCount = unread.get();
        column->setHolders(holders);
    }

    SseManager& stream() { return realtime->manager(); }
    EventStreams& streams() { return app.http.backend.eventStreams(); }

    // The conversation opened from the inbox (desktop) or as a phone page of its own.
    bool open(bool phone) {
        awaitTask(buyers->getConversationList(std::nullopt, true));
        const ConversationEntity* listed = row();
        if (!listed)
            return false;
        if (phone) {
            column->openConversation(double(buyer), double(store));
        } else {
            const ConversationEntity chosen = *listed;
            buyers->selectBuyer(chosen, BuyerOngoingEnum::selecting);
            buyers->selectBuyer(chosen, BuyerOngoingEnum::selected);
        }
        // The phone page marks its unread row read as it opens.
        return QTest::qWaitFor(
            [&] {
                return thread->state().buyerId == buyer &&
                       thread->state().fetchStatus == DataStatusEnum::loaded &&
                       (!phone || reads() == 1);
            },
            30000);
    }

    bool reaches(State state) {
        return QTest::qWaitFor([&] { return stream().connectionState() == state; }, 10000);
    }
    bool connected() {
        return reaches(State::connected) &&
               QTest::qWaitFor([&] { return streams().openCount() == 1; }, 10000);
    }

    const ConversationEntity* row(qint64 id = buyer) const {
        for (const ConversationEntity& conversation : buyers->state().buyers)
            if (conversation.buyerId == id)
                return &conversation;
        return nullptr;
    }
    // Read marks the backend received for the open conversation.
    qsizetype reads() const {
        return app.http.backend
            .requestsTo(QStringLiteral("chat/session/%1/read_message").arg(buyer))
            .size();
    }
    qint64 serverUnread(qint64 id) {
        return app.http.backend.world()
            .conversations.find(id)
            ->value(QStringLiteral("unread_message_count"))
            .toInteger(-1);
    }
    bool threadShows(const QString& content) const {
        for (const MessageEntity& message : thread->state().messages)
            if (message.content == content)
                return true;
        return false;
    }

    // A buyer writes, through the backend's control route as the demo does.
    qint64 buyerWrites(const QString& content, qint64 from = buyer) {
        const QJsonDocument body(QJsonObject{{QStringLiteral("buyer_id"), from},
                                             {QStringLiteral("content"), content},
                                             {QStringLiteral("chunks"), QJsonArray()}});
        const Outcome outcome = run(app.http.client->post("fake/stream/buyer-message", body));
        if (!outcome.reply)
            return -1;
        return outcome.reply->body.toObject()
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("message"))
            .toObject()
            .value(QStringLiteral("message_id"))
            .toInteger(-1);
    }
};

} // namespace

// A buyer's message the stream never delivered (written while the stream was away, or held by
// a block it dropped) still reaches the inbox row and the open thread, desktop or phone, without
// a notification of its own; read once shown, as a streamed one of the open conversation is,
// while a conversation not open takes the server's count.
class StreamCatchUpTest : public QObject {
    Q_OBJECT
private slots:
    void missedMessageReachesInboxAndThread_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("streamAway");
        QTest::newRow("stream away, desktop column") << false << true;
        QTest::newRow("stream away, phone page") << true << true;
        QTest::newRow("block dropped, desktop column") << false << false;
        QTest::newRow("block dropped, phone page") << true << false;
    }
    void missedMessageReachesInboxAndThread() {
        QFETCH(bool, phone);
        QFETCH(bool, streamAway);
        StreamedInbox fx;
        QVERIFY(fx.open(phone));
        fx.realtime->connect();
        QVERIFY(fx.connected());
        const qint64 cursor = fx.thread->state().cursor;
        const qsizetype shown = fx.thread->state().messages.size();
        const QString content = QStringLiteral("Kak, pesanan saya belum sampai");
        const QString elsewhere = QStringLiteral("Kak, ada warna lain?");
        const qsizetype readsBefore = fx.reads();
        fx.unread->getUnreadCountMessage();
        QTRY_COMPARE(fx.unread->state().status, DataStatusEnum::loaded);
        const qint64 total = fx.unread->state().total;
        qint64 id = -1;
        if (streamAway) {
            // A quiet day: the connection lives a while and is lost, again and again; every
            // pause is the first one. Another buyer writes during the fifth, the open
            // conversation's during the last (one write a pause: events go out one by one).
            for (int loss = 1; loss <= 6; ++loss) {
                fx.clock.advance(SseManager::workingAfter);
                fx.streams().dropAll();
                QVERIFY(fx.reaches(State::waiting));
                QCOMPARE(fx.stream().retryCount(), 1);
                if (loss == 5)
                    QVERIFY(fx.buyerWrites(elsewhere, fx.other) > 0);
                if (loss == 6)
                    id = fx.buyerWrites(content);
                fx.clock.advance(SseManager::retryStep);
                QVERIFY(fx.connected());
            }
        } else {
            // Its block arrives not UTF-8: the stream skips it and goes on.
            fx.streams().setBodyRewrite(
                [](QByteArray event) { return event.replace("data: {", "data: \xFF{"); });
            const qint64 before = fx.realtime->state().sequence;
            QVERIFY(fx.buyerWrites(elsewhere, fx.other) > 0);
            id = fx.buyerWrites(content);
            QTRY_VERIFY(fx.realtime->state().sequence > before);
            QCOMPARE(fx.realtime->state().kind, int(MessageRealtimeState::lost));
            fx.streams().setBodyRewrite({});
        }
        QVERIFY(id > 0);

        QTRY_VERIFY2(fx.threadShows(content), "the open thread never showed the message");
        QTRY_VERIFY(fx.row() && fx.row()->lastMessage == content);
        // Merged into the thread shown: older rows and paging stay.
        QCOMPARE(fx.thread->state().messages.size(), shown + 1);
        QCOMPARE(fx.thread->state().messages.first().messageId, id);
        QCOMPARE(fx.thread->state().cursor, cursor);
        QVERIFY(!fx.announced.contains(id));
        QCOMPARE(fx.stream().connectionState(), State::connected);

        QTRY_VERIFY2(fx.reads() > readsBefore, "the shown message was never marked read");
        QTRY_COMPARE(fx.serverUnread(fx.buyer), 0);
        QCOMPARE(fx.row()->unreadMessageCount.value_or(0), 0);
        QTRY_VERIFY(fx.row(fx.other) && fx.row(fx.other)->lastMessage == elsewhere);
        QCOMPARE(fx.row(fx.other)->unreadMessageCount.value_or(0), fx.serverUnread(fx.other));
        QVERIFY(fx.serverUnread(fx.other) > 0);
        // The rail's total is left to its own refresh, as for a streamed message.
        QCOMPARE(fx.unread->state().total, total);
    }

    // The first connection misses nothing the inbox and thread did not just read: no catch-up.
    void firstConnectionReadsNothingAgain() {
        StreamedInbox fx;
        QVERIFY(fx.open(false));
        const QString history = QStringLiteral("chat/session/%1/message/list").arg(fx.buyer);
        const qsizetype reads = fx.app.http.backend.requestsTo(history).size();
        fx.realtime->connect();
        QVERIFY(fx.connected());
        const qint64 id = fx.buyerWrites(QStringLiteral("Halo kak"));
        QTRY_VERIFY(fx.announced.contains(id));
        QCOMPARE(fx.realtime->state().kind, int(MessageRealtimeState::hasData));
        QCOMPARE(fx.app.http.backend.requestsTo(history).size(), reads);
    }
};

PELNARI_TEST(StreamCatchUpTest)
#include "test_stream_catch_up.moc"
