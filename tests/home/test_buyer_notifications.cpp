/*
 * Follows a buyer's message through objects wired by hand, without a QML tree. The fake backend
 * pushes it on the event stream, the realtime cubit takes it in, and the notifier turns it into a
 * recorded desktop notification and a state of the notification cubit. A click on the recorder
 * goes the other way, through `ToastActivation` to the selection in that same cubit. The tests
 * that push messages wire the notifier before connecting and wait for the open stream before
 * pushing, so that the message has a listener. The payload parser is also tested alone, from a
 * table.
 */
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/notification/notification_cubit.h"
#include "frame/buyer_message_notifier.h"
#include "frame/toast_activation.h"
#include "home_world.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 seededBuyer = HomeWorld::seededBuyer;

QString payloadOf(const QJsonObject& data) {
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

} // namespace

// From a buyer's message on the event stream to a desktop notification, and from its
// activation to the selected conversation.
class BuyerNotificationsTest : public QObject {
    Q_OBJECT
private slots:
    // Parsing gives both ids or nothing, so a row sets both expected ids or neither.
    void activationPayloads_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<std::optional<qint64>>("buyerId");
        QTest::addColumn<std::optional<qint64>>("storeId");
        const auto none = std::optional<qint64>();
        QTest::newRow("notification data")
            << u"{\"buyerId\":90002,\"storeId\":501,\"buyerName\":\"Sari\"}"_s
            << std::optional<qint64>(90002) << std::optional<qint64>(501);
        QTest::newRow("not json") << u"buyerId=90002"_s << none << none;
        QTest::newRow("empty") << QString() << none << none;
        QTest::newRow("array") << u"[90002,501]"_s << none << none;
        // One id missing voids the whole payload, even though the buyer is known.
        QTest::newRow("no store") << u"{\"buyerId\":90002}"_s << none << none;
        // Ids written as text are refused, not converted.
        QTest::newRow("text ids") << u"{\"buyerId\":\"90002\",\"storeId\":\"501\"}"_s << none
                                  << none;
        // 90002.5 is not rounded or cut to 90002, which would select a conversation the payload
        // does not name.
        QTest::newRow("fraction") << u"{\"buyerId\":90002.5,\"storeId\":501}"_s << none << none;
        QTest::newRow("null store") << u"{\"buyerId\":90002,\"storeId\":null}"_s << none << none;
    }
    void activationPayloads() {
        QFETCH(QString, payload);
        QFETCH(std::optional<qint64>, buyerId);
        QFETCH(std::optional<qint64>, storeId);
        const auto ids = ToastActivation::parse(payload);
        // Compares presence first; `*buyerId` and `*storeId` are read just when a result exists,
        // which the table pairs with both being set.
        QCOMPARE(ids.has_value(), buyerId.has_value());
        if (ids) {
            QCOMPARE(ids->first, *buyerId);
            QCOMPARE(ids->second, *storeId);
        }
    }

    // A buyer's message raises one notification with the buyer, the text and the launch data;
    // activating it selects that conversation, twice in a row too; a payload that does not
    // parse changes nothing.
    void buyerMessageToNotificationToSelection() {
        HomeWorld world;
        MessageRealtimeCubit realtime;
        NotificationCubit notifications;
        BuyerMessageNotifier notifier;
        notifier.setRealtime(&realtime);
        // Set by property name, as QML would set it; the notifier and the activation below share
        // this one cubit.
        notifier.setProperty("notifications", QVariant::fromValue(&notifications));
        ToastActivation activation;
        activation.setProperty("notifications", QVariant::fromValue(&notifications));
        // QML calls this once an object's properties are set. There is no engine here, so the test
        // does it, after `notifications` is in place.
        activation.componentComplete();

        realtime.connect();
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        const QJsonObject pushed = world.pushBuyerMessage(seededBuyer, u"Apakah ready kak? 🙏"_s);
        QVERIFY(!pushed.isEmpty());
        // The message arrives through the event loop, after the push has been answered, hence the
        // wait.
        QTRY_COMPARE(HomeWorld::notifier().shown.size(), 1);
        QCOMPARE(notifications.state().kind, int(NotificationState::hasData));
        const DesktopNotification shown = HomeWorld::notifier().shown.first();
        QCOMPARE(shown.body, u"Apakah ready kak? 🙏"_s);
        QVERIFY(shown.title.contains(
            notifications.state().notification.data.buyerName.value_or(u"<none>"_s)));
        // The payload the notifier wrote must be readable by the parser that activation uses; the
        // ids found here are the expected selection below.
        const auto ids = ToastActivation::parse(shown.launchPayload);
        QVERIFY(ids);
        QCOMPARE(ids->first, seededBuyer);

        // Created after the message has come in, so it counts just the changes that the clicks
        // cause.
        QSignalSpy changes(&notifications, &CubitBase::stateChanged);
        HomeWorld::notifier().click(shown.launchPayload);
        QVERIFY(notifications.state().selected());
        QCOMPARE(notifications.state().buyerId, seededBuyer);
        QCOMPARE(notifications.state().storeId, ids->second);
        HomeWorld::notifier().click(shown.launchPayload);
        // Four changes in all for two clicks with the same payload: choosing the selected
        // conversation again must still reach listeners, not be dropped as an equal state.
        QCOMPARE(changes.size(), 4);

        // Clears the selection first; otherwise a state left from the earlier clicks could not be
        // told from one set by the bad payloads.
        notifications.reset();
        // Valid JSON without a store id, then text that is not JSON: both must leave the cubit at
        // `init`.
        HomeWorld::notifier().click(payloadOf({{u"buyerId"_s, seededBuyer}}));
        HomeWorld::notifier().click(u"{oops"_s);
        QCOMPARE(notifications.state().kind, int(NotificationState::init));
    }

    // A buyer message the stream delivers again (a replay after a reconnect) was announced
    // the first time: no second notification.
    void repeatedDeliveryNotifiesOnce() {
        HomeWorld world;
        MessageRealtimeCubit realtime;
        NotificationCubit notifications;
        BuyerMessageNotifier notifier;
        notifier.setRealtime(&realtime);
        notifier.setProperty("notifications", QVariant::fromValue(&notifications));
        realtime.connect();
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        const QJsonObject pushed = world.pushBuyerMessage(seededBuyer, u"Ready kak?"_s);
        // The control route's reply carries the event under `data.event`; keeping it lets the test
        // send the same message again rather than a new one.
        const QJsonObject event = pushed.value(u"data"_s).toObject().value(u"event"_s).toObject();
        QVERIFY(!event.isEmpty());
        QTRY_COMPARE(realtime.state().sequence, 1);
        // Written in the stream's own text form and sent through the raw route, so the client
        // receives it like any other delivery.
        const QJsonDocument replay(
            QJsonObject{{u"text"_s, QString::fromUtf8(EventStreams::messageEvent(event))}});
        QVERIFY(run(world.http.client->post("fake/stream/raw", replay)).reply);
        // The sequence going from 1 to 2 shows that the repeat was taken in. Without this wait,
        // the count of one below could pass merely because the repeat had not arrived yet.
        QTRY_COMPARE(realtime.state().sequence, 2);
        QCOMPARE(realtime.state().kind, int(MessageRealtimeState::hasData));
        QCOMPARE(HomeWorld::notifier().shown.size(), 1);
    }

    // The seller's own messages (an echo of a reply) never raise a notification.
    void sellerMessageRaisesNothing() {
        HomeWorld world;
        MessageRealtimeCubit realtime;
        NotificationCubit notifications;
        BuyerMessageNotifier notifier;
        notifier.setRealtime(&realtime);
        notifier.setProperty("notifications", QVariant::fromValue(&notifications));
        // Listens from before the connection, so the changes counted at the end include those made
        // while connecting.
        QSignalSpy events(&realtime, &CubitBase::stateChanged);
        realtime.connect();
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        const QJsonDocument reply(
            QJsonObject{{u"content"_s, u"Siap kak"_s}, {u"store_id"_s, 0}, {u"type"_s, u"text"_s}});
        run(world.http.client->post(ApiPath{"chat/session", seededBuyer, "reply"}, reply));
        // Serves as a marker sent after the seller's reply: waiting for its notification gives the
        // reply time to raise one, which a bare check for zero would not.
        world.pushBuyerMessage(seededBuyer, u"Terima kasih"_s);
        QTRY_COMPARE(HomeWorld::notifier().shown.size(), 1);
        // The first recorded notification must be the buyer's; had the reply raised one before it,
        // "Siap kak" would stand here.
        QCOMPARE(HomeWorld::notifier().shown.first().body, u"Terima kasih"_s);
        QVERIFY(events.size() >= 2);
    }
};

PELNARI_TEST(BuyerNotificationsTest)
#include "test_buyer_notifications.moc"
