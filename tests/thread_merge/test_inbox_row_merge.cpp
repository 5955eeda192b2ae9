/*
 * Checks how one inbox row settles when two sources write to it. The first test starts a list
 * refresh, applies a realtime event while that refresh is pending, then lets the page land and
 * compares the merged row field by field. The second sends a reply's optimistic message and its
 * failure through the cubit and reads the result as the delivery icon the row would show.
 */
#include "buyers_fixture.h"
#include "cubits/message/message_cubit.h"
#include "inbox/buyer_item_view.h"
#include "support/test_registry.h"

namespace {

// The agent, the unread count of 7 and the text "dari halaman" mark values that can only have come
// from a page, since partialEvent sets none of them.
QJsonObject fullRow(qint64 buyerId) {
    QJsonObject row = rowJson(buyerId, QStringLiteral("2026-02-01T10:00:00Z"));
    row.insert(QStringLiteral("agent_id"), 5);
    row.insert(QStringLiteral("agent_name"), QStringLiteral("Sari"));
    row.insert(QStringLiteral("unread_message_count"), 7);
    row.insert(QStringLiteral("last_message"), QStringLiteral("dari halaman"));
    row.insert(QStringLiteral("is_opposite"), true);
    return row;
}

// Agent and unread count stay unset, so a merge that let this row win would lose "Sari" and the 7.
ConversationEntity partialEvent(qint64 buyerId, const QString& sendDate) {
    ConversationEntity row;
    row.buyerId = buyerId;
    row.storeId = 1;
    row.lastMessage = QStringLiteral("dari event");
    row.isOpposite = true;
    row.sendDate = sendDate;
    return row;
}

} // namespace

// Inbox rows where a page and realtime events or a reply's outcome meet.
class InboxRowMergeTest : public QObject {
    Q_OBJECT
private slots:
    // An event applied while a refresh's page is on its way: the page's full row wins, and the
    // event's last message stays when the page was built before it.
    void refreshPageWinsOverAnEventsPartialRow_data() {
        QTest::addColumn<QString>("eventDate");
        QTest::addColumn<QString>("lastMessage");
        // Equal times count as the page already holding the message, so a tie goes to the page's
        // text.
        QTest::newRow("the page holds the event's message") << "2026-02-01T10:00:00Z"
                                                            << "dari halaman";
        QTest::newRow("the event is newer than the page") << "2026-02-01T10:05:00Z"
                                                          << "dari event";
    }
    void refreshPageWinsOverAnEventsPartialRow() {
        QFETCH(QString, eventDate);
        QFETCH(QString, lastMessage);
        BuyersFixture fx;
        fx.loadRows({fullRow(1), rowJson(2, QStringLiteral("2026-01-01T10:00:00Z"))});
        fx.answerNextList({fullRow(1), rowJson(2, QStringLiteral("2026-01-01T10:00:00Z"))});
        // The task is kept, not awaited, so that the event below lands between the request and its
        // page.
        QCoro::Task<> refresh = fx.cubit->getConversationList(std::nullopt, false, true);
        // With the list emptied by the refresh, the event finds no row to add to: its unread count
        // starts at 1 instead of going from 7 to 8.
        QVERIFY(fx.state().buyers.isEmpty());
        fx.cubit->updateBuyerFromRealtime(partialEvent(1, eventDate));
        QCOMPARE(fx.row(1)->unreadMessageCount, qint64(1));
        awaitTask(std::move(refresh));
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2}));
        const ConversationEntity* row = fx.row(1);
        QCOMPARE(row->agentName, QStringLiteral("Sari"));
        QCOMPARE(row->unreadMessageCount, qint64(7));
        QCOMPARE(row->lastMessage, lastMessage);
        // Text and time move together: an event at 10:05 keeps both over the page's 10:00.
        QCOMPARE(row->sendDate, eventDate);
    }

    // A reply that failed shows the failed mark on its row instead of the delivered one,
    // until a later message replaces it.
    void failedReplyShowsFailedOnItsRow() {
        BuyersFixture fx;
        fx.loadRows({fullRow(1)});
        MessageCubit::Reply reply;
        reply.content = QStringLiteral("Ditunggu ya kak");
        const MessageEntity sending = MessageCubit::optimisticMessage(1, 1, reply, {});
        fx.cubit->updateBuyerFromNewMessage(sending);
        QCOMPARE(buyer_item::deliveryIcon(*fx.row(1)),
                 QStringLiteral("assets/svg/ic_checklist_delivered.svg"));

        // Copied from the sending message, so the failure differs from it only in status and log.
        MessageEntity failed = sending;
        failed.isSendMessage = MessageEntity::failed;
        failed.logMessage = QStringLiteral("Connection Error");
        fx.cubit->updateBuyerAfterFailedReply(failed);
        QCOMPARE(buyer_item::deliveryIcon(*fx.row(1)),
                 QStringLiteral("assets/svg/ic_close_red.svg"));

        reply.content = QStringLiteral("Sudah dikirim kak");
        fx.cubit->updateBuyerFromNewMessage(MessageCubit::optimisticMessage(1, 1, reply, {}));
        // The same failure reported again, now that the row shows a newer reply, must leave that
        // reply's delivered icon alone.
        fx.cubit->updateBuyerAfterFailedReply(failed);
        QCOMPARE(buyer_item::deliveryIcon(*fx.row(1)),
                 QStringLiteral("assets/svg/ic_checklist_delivered.svg"));
    }
};

PELNARI_TEST(InboxRowMergeTest)
#include "test_inbox_row_merge.moc"
