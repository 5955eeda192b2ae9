#include "core/services/sse/sse_manager.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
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

namespace {

// How the inbox is read again while the buyers write.
enum class Reload {
    // Each reload ends with the buyers' events still waiting in the batch.
    overWaitingEvents,
    // The batch is applied before each reload.
    afterEachBatch,
    // The buyers write while the reload is on its way.
    whileBuyersWrite,
};

// The inbox list and the event stream wired as the chat page wires them, over the fake
// backend, on a test clock: the realtime batch waits until the test moves the clock.
struct StreamedList {
    AppLocatorFixture app;
    ManualClock clock;
    std::unique_ptr<BuyersCubit> buyers;
    std::unique_ptr<MessageRealtimeCubit> realtime;
    std::unique_ptr<InboxListeners> inbox;
    // Ids of the messages the stream brought.
    QList<qint64> streamed;

    StreamedList() {
        app.signIn();
        buyers = std::make_unique<BuyersCubit>(app.get<GetConversationListUseCase>(),
                                               app.get<UnreadMessageUseCase>(), clock);
        realtime = realtimeOnBackend(app, clock);
        QObject::connect(realtime.get(), &CubitBase::stateChanged, realtime.get(), [this] {
            if (realtime->state().kind == MessageRealtimeState::hasData)
                streamed.append(realtime->state().message.messageId.value_or(-1));
        });
        inbox = std::make_unique<InboxListeners>();
        InboxListeners::Holders holders;
        holders.buyers = buyers.get();
        holders.realtime = realtime.get();
        inbox->listen(holders);
    }

    bool connected() {
        return QTest::qWaitFor(
            [&] {
                return realtime->manager().connectionState() == SseConnectionState::connected &&
                       app.http.backend.eventStreams().openCount() == 1;
            },
            10000);
    }
    // "Muat Ulang Chat": the list read again from its first page.
    void reload() { buyers->refresh(); }
    bool loaded() {
        return QTest::qWaitFor(
            [&] { return buyers->state().fetchStatus == DataStatusEnum::loaded; }, 10000);
    }
    const ConversationEntity* row(qint64 buyerId) const {
        for (const ConversationEntity& conversation : buyers->state().buyers)
            if (conversation.buyerId == buyerId)
                return &conversation;
        return nullptr;
    }
    qint64 shownUnread(qint64 buyerId) const {
        const ConversationEntity* shown = row(buyerId);
        return shown ? shown->unreadMessageCount.value_or(0) : -1;
    }
    qint64 serverUnread(qint64 buyerId) {
        return app.http.backend.world()
            .conversations.find(buyerId)
            ->value(QStringLiteral("unread_message_count"))
            .toInteger(-1);
    }
    // A buyer writes, through the backend's control route as the demo does: the id stored.
    qint64 buyerWrites(qint64 buyerId, const QString& content) {
        const QJsonDocument body(QJsonObject{{QStringLiteral("buyer_id"), buyerId},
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
    bool streamedAll(const QList<qint64>& ids) {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(ids.begin(), ids.end(),
                                   [&](qint64 id) { return streamed.contains(id); });
            },
            10000);
    }
    // The waiting realtime events applied, as the batch's second ends.
    void applyBatch() { clock.advance(BuyersCubit::realtimeBatch); }
};

} // namespace

Q_DECLARE_METATYPE(Reload)

// A buyer's message counts once in its inbox row, whether the row learns of it from a page
// of the list or from its event on the stream, also when a page arrives while its event
// still waits in the realtime batch.
class UnreadDuringReloadsTest : public QObject {
    Q_OBJECT
private slots:
    // Six messages into each of two rows, the list read again four times meanwhile: each row
    // shows the server's count.
    void burstWithReloads_data() {
        QTest::addColumn<Reload>("reload");
        QTest::newRow("reloads over waiting events") << Reload::overWaitingEvents;
        QTest::newRow("batch applied before each reload") << Reload::afterEachBatch;
        QTest::newRow("reloads while buyers write") << Reload::whileBuyersWrite;
    }
    void burstWithReloads() {
        QFETCH(Reload, reload);
        constexpr qint64 first = 90002;
        constexpr qint64 second = 90003;
        StreamedList fx;
        fx.reload();
        QVERIFY(fx.loaded());
        QVERIFY(fx.row(first) && fx.row(second));
        fx.realtime->connect();
        QVERIFY(fx.connected());

        QList<qint64> ids;
        for (int message = 1; message <= 6; ++message) {
            const bool reloads = message >= 2 && message <= 5;
            if (reloads && reload == Reload::whileBuyersWrite)
                fx.reload();
            for (qint64 buyer : {first, second}) {
                const qint64 id = fx.buyerWrites(
                    buyer, QStringLiteral("Kak, pesan %1 dari %2").arg(message).arg(buyer));
                QVERIFY(id > 0);
                ids.append(id);
            }
            QVERIFY(fx.streamedAll(ids));
            if (reloads && reload == Reload::afterEachBatch)
                fx.applyBatch();
            if (reloads && reload != Reload::whileBuyersWrite)
                fx.reload();
            QVERIFY(fx.loaded());
        }
        fx.applyBatch();

        QCOMPARE(fx.buyers->pendingUpdateCount(), 0);
        for (qint64 buyer : {first, second}) {
            QCOMPARE(fx.row(buyer)->lastMessage, QStringLiteral("Kak, pesan 6 dari %1").arg(buyer));
            QCOMPARE(fx.shownUnread(buyer), fx.serverUnread(buyer));
        }
    }
};

PELNARI_TEST(UnreadDuringReloadsTest)

#include "test_unread_during_reloads.moc"
