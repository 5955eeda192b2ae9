/*
 * Loads a conversation list from JSON rows, changes single rows through the cubit and reads the
 * published state back. Realtime events reach the rows either through a queue, applied when the
 * test advances the clock, or through a direct call that applies them at once. Marks and filtered
 * lookups also need an answer from the backend, so those cases await a task or wait for the row.
 * The open conversation is held in the state beside the rows, so several cases check that both
 * change together. The builders' dates rise from stored row to realtime event to message, which
 * makes a later one count as newer unless a case sets its own date.
 */
#include "buyers_fixture.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A row as a realtime "message" event builds it: only the event's fields.
ConversationEntity realtimeRow(qint64 buyerId, bool fromBuyer,
                               const QString& text = QStringLiteral("hi")) {
    // The unread count, agent, group and attachment stay unset here. The tests rely on that: what
    // the row shows for them after an event was kept or worked out by the cubit, not copied from
    // the event.
    ConversationEntity row;
    row.buyerId = buyerId;
    row.storeId = 1;
    row.lastMessage = text;
    row.isOpposite = fromBuyer;
    row.sendDate = QStringLiteral("2026-02-01T10:00:00Z");
    return row;
}

// Builds a message dated after the rows the tests load, so it is the newest thing in its
// conversation. It has no attachment and no automatic-reply mark; cases that need them set
// extraInfo or isAutoReply themselves.
MessageEntity message(qint64 buyerId, bool fromBuyer) {
    MessageEntity m;
    m.buyerId = buyerId;
    m.storeId = 1;
    m.content = QStringLiteral("new text");
    m.isOpposite = fromBuyer;
    m.sendDate = QStringLiteral("2026-03-01T10:00:00Z");
    return m;
}

// Fills the fields an update could wrongly wipe or keep. The unread count of 2 is the base of the
// expected counts: 3 after one counted buyer message, 2 when kept, 1 when marked unread, 0 when
// read.
QJsonObject richRow(qint64 buyerId) {
    QJsonObject row = rowJson(buyerId, QStringLiteral("2026-01-01T10:00:00Z"));
    row.insert(QStringLiteral("agent_id"), 5);
    row.insert(QStringLiteral("agent_name"), QStringLiteral("Sari"));
    row.insert(QStringLiteral("group_id"), 6);
    row.insert(QStringLiteral("group_name"), QStringLiteral("Toko"));
    row.insert(QStringLiteral("is_closed"), true);
    row.insert(QStringLiteral("closed_by"), QStringLiteral("Sari"));
    row.insert(QStringLiteral("unread_message_count"), 2);
    row.insert(QStringLiteral("attachment_type"), 3);
    return row;
}

} // namespace

// The row updates of the inbox list: the realtime batch, messages, marks and tags.
class BuyersRowUpdateTest : public QObject {
    Q_OBJECT
private slots:
    // Events within the first second apply together, oldest first; later ones start a new
    // batch.
    void batchAppliesInArrivalOrderAfterOneSecond() {
        // The delay runs from the first event and later events do not restart it: 100 + 200 + 699
        // is 999 ms with nothing applied, and one more millisecond applies all three, though the
        // last waited only 700 ms.
        BuyersFixture fx;
        fx.loadRows(rowsOf({1, 2, 3, 4}));
        fx.cubit->queueRealtimeUpdate(realtimeRow(2, true));
        fx.clock.advance(100ms);
        fx.cubit->queueRealtimeUpdate(realtimeRow(3, true));
        fx.clock.advance(200ms);
        fx.cubit->queueRealtimeUpdate(realtimeRow(4, false));
        fx.clock.advance(699ms);
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2, 3, 4}));
        fx.clock.advance(1ms);
        // Each event moves its row to the top, so the order shows the sequence: 2 gives 2,1,3,4,
        // then 3 gives 3,2,1,4, then 4 gives 4,3,2,1. Applied newest first, row 2 would end on
        // top.
        QCOMPARE(fx.buyerIds(), (QList<qint64>{4, 3, 2, 1}));
        QCOMPARE(fx.cubit->pendingUpdateCount(), 0);

        fx.cubit->queueRealtimeUpdate(realtimeRow(1, true));
        // Exactly one timer with the full second is pending, so the first batch left none behind
        // and the new event does not inherit a shortened delay.
        QCOMPARE(fx.clock.pendingDelays(), std::vector<std::chrono::milliseconds>{1000ms});
        fx.clock.advance(1000ms);
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 4, 3, 2}));
    }

    // The unread count: open conversation kept, buyer message +1, seller message kept.
    void realtimeUnreadRules_data() {
        // Row 2 starts with 2 unread messages, so an expected 3 means the event was counted and an
        // expected 2 means it was not.
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("fromBuyer");
        QTest::addColumn<qint64>("count");
        QTest::newRow("open conversation") << true << true << qint64(2);
        QTest::newRow("buyer, another conversation") << false << true << qint64(3);
        QTest::newRow("seller side") << false << false << qint64(2);
    }
    void realtimeUnreadRules() {
        QFETCH(bool, open);
        QFETCH(bool, fromBuyer);
        QFETCH(qint64, count);
        BuyersFixture fx;
        fx.loadRows({rowJson(1), richRow(2)});
        if (open) {
            fx.cubit->selectBuyer(*fx.row(2), BuyerOngoingEnum::selected, false);
        }
        // The direct call skips the queue, so the result can be read without advancing the clock.
        fx.cubit->updateBuyerFromRealtime(realtimeRow(2, fromBuyer));
        // The row goes to the top in all three cases, even where its count stays as it was.
        QCOMPARE(fx.buyerIds(), (QList<qint64>{2, 1}));
        QCOMPARE(fx.row(2)->unreadMessageCount, std::optional<qint64>(count));
    }

    // A stream that reconnects may deliver a message again: its id counts once, in the same
    // batch or a later one; another message, or one without an id, counts.
    void aReplayedMessageCountsOnce() {
        BuyersFixture fx;
        fx.loadRows({rowJson(1), richRow(2)});
        // All three copies wait in the same batch, so the repeat must be noticed within one flush:
        // 2 becomes 3, not 5.
        for (int i = 0; i < 3; ++i)
            fx.cubit->queueRealtimeUpdate(realtimeRow(2, true), 7001);
        fx.clock.advance(1000ms);
        QCOMPARE(fx.row(2)->unreadMessageCount, std::optional<qint64>(3));

        // The id must be remembered after its batch has been applied. A replay still updates the
        // row's text, only the count is held back; the equal send date does not make it an older
        // event.
        fx.cubit->queueRealtimeUpdate(realtimeRow(2, true, QStringLiteral("again")), 7001);
        fx.clock.advance(1000ms);
        QCOMPARE(fx.row(2)->unreadMessageCount, std::optional<qint64>(3));
        QCOMPARE(fx.row(2)->lastMessage, QStringLiteral("again"));

        // A new id adds one and an event without an id adds one, so 3 becomes 5. Events without an
        // id cannot be recognised as repeats of each other.
        fx.cubit->queueRealtimeUpdate(realtimeRow(2, true), 7002);
        fx.cubit->queueRealtimeUpdate(realtimeRow(2, true));
        fx.clock.advance(1000ms);
        QCOMPARE(fx.row(2)->unreadMessageCount, std::optional<qint64>(5));
    }

    // An event keeps what it does not carry (names, attachment, colour); a buyer message
    // reopens a closed row; another agent's id drops the old agent's name.
    void realtimeKeepsFieldsItDoesNotCarry() {
        BuyersFixture fx;
        fx.loadRows({richRow(1)});
        const qint64 colour = fx.row(1)->profileColor;
        // A seller event brings its text but leaves the row closed; the buyer event below is what
        // reopens it.
        fx.cubit->updateBuyerFromRealtime(realtimeRow(1, false, QStringLiteral("seller")));
        const ConversationEntity* row = fx.row(1);
        QCOMPARE(row->lastMessage, QStringLiteral("seller"));
        QCOMPARE(row->agentName, QStringLiteral("Sari"));
        QCOMPARE(row->groupName, QStringLiteral("Toko"));
        QCOMPARE(row->isClosed, true);
        QCOMPARE(row->attachmentType, qint64(3));
        QCOMPARE(row->profileColor, colour);

        ConversationEntity fromBuyer = realtimeRow(1, true);
        fromBuyer.agentId = 9;
        // The event's colour is made to differ from the row's, so the check below can tell a kept
        // colour from one taken over from the event.
        fromBuyer.profileColor = colour + 1;
        fx.cubit->updateBuyerFromRealtime(fromBuyer);
        // Looked up again after the update, since the earlier pointer was taken from the rows as
        // they were before it.
        row = fx.row(1);
        QCOMPARE(row->isClosed, false);
        QVERIFY(!row->closedBy);
        // The event has an agent id but no name. Keeping "Sari" beside id 9 would show the wrong
        // person, so the name is emptied, while the group, which the event does not mention,
        // stays.
        QCOMPARE(row->agentId, qint64(9));
        QVERIFY(!row->agentName);
        QCOMPARE(row->groupName, QStringLiteral("Toko"));
        QCOMPARE(row->profileColor, colour);
    }

    // An event that arrives after a newer one keeps the row's newer last message.
    void olderEventKeepsTheNewerLastMessage() {
        BuyersFixture fx;
        fx.loadRows({richRow(1)});
        ConversationEntity newer = realtimeRow(1, true, QStringLiteral("yang baru"));
        newer.sendDate = QStringLiteral("2026-02-01T10:05:00Z");
        fx.cubit->updateBuyerFromRealtime(newer);
        // The late event also comes from the other side, so the checks show that text, date and
        // sender are kept as one set. Taking over only isOpposite would show the buyer's text as
        // the seller's.
        ConversationEntity late = realtimeRow(1, false, QStringLiteral("yang lama"));
        late.sendDate = QStringLiteral("2026-02-01T10:01:00Z");
        fx.cubit->updateBuyerFromRealtime(late);
        const ConversationEntity* row = fx.row(1);
        QCOMPARE(row->lastMessage, QStringLiteral("yang baru"));
        QCOMPARE(row->sendDate, QStringLiteral("2026-02-01T10:05:00Z"));
        QCOMPARE(row->isOpposite, true);
    }

    // A new buyer's message in an unfiltered list goes on top with one unread message; at 500
    // rows the bottom row leaves.
    void newBuyerOnTopWithTheRowCap() {
        // Ids 1 to 500 fill the list to its limit. Buyer 1000 goes on top and row 500 drops off
        // the bottom, so the size stays 500 and 499 is last.
        BuyersFixture fx;
        QList<QJsonObject> rows;
        for (qint64 id = 1; id <= 500; ++id)
            rows.append(rowJson(id));
        fx.loadRows(rows);
        fx.cubit->updateBuyerFromRealtime(realtimeRow(1000, true));
        QCOMPARE(fx.state().buyers.size(), qsizetype(500));
        QCOMPARE(fx.state().buyers.first().buyerId, qint64(1000));
        QCOMPARE(fx.state().buyers.first().unreadMessageCount, std::optional<qint64>(1));
        QCOMPARE(fx.state().buyers.last().buyerId, qint64(499));
    }

    // A filtered list asks the server's first 10 rows and inserts only a buyer found there.
    void filteredInsertAsksTenRows_data() {
        QTest::addColumn<bool>("found");
        QTest::newRow("in the first ten") << true;
        QTest::newRow("not in them") << false;
    }
    void filteredInsertAsksTenRows() {
        QFETCH(bool, found);
        BuyersFixture fx;
        ConversationParam param;
        // The search text is what makes this list filtered, and the same text must go out with the
        // lookup so that the server judges the match.
        param.search = QStringLiteral("x");
        fx.loadRows(rowsOf({1, 2}), param);
        QJsonObject remote = rowJson(50);
        remote.insert(QStringLiteral("unread_message_count"), 7);
        // Set after the first load, which would otherwise use up this answer. The found case also
        // returns buyer 49, who must not be inserted, because the lookup was for 50.
        fx.answerNextList(found ? QList<QJsonObject>{rowJson(49), remote} : rowsOf({49}));
        const qsizetype before = fx.listRequests();
        awaitTask(fx.cubit->insertBuyerFromRemote(50));
        QCOMPARE(fx.listRequests(), before + 1);
        const QUrlQuery sent = fx.lastListQuery();
        QCOMPARE(sent.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("10"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("x"));
        QCOMPARE(fx.buyerIds(), found ? (QList<qint64>{50, 1, 2}) : (QList<qint64>{1, 2}));
        if (found)
            QCOMPARE(fx.row(50)->unreadMessageCount, std::optional<qint64>(7));
    }

    // Through the batch: the unknown buyer of a filtered list is looked up, not inserted.
    void filteredEventLooksUpTheBuyer() {
        BuyersFixture fx;
        ConversationParam param;
        param.status = QStringLiteral("unread");
        fx.loadRows(rowsOf({1}), param);
        // The answer has to be in place before the clock advances, because applying the batch is
        // what sends the lookup.
        fx.answerNextList(rowsOf({60}));
        fx.cubit->queueRealtimeUpdate(realtimeRow(60, true));
        fx.clock.advance(1000ms);
        // Right after the flush the list is still unchanged: the buyer appears only once the
        // answer has come in, which needs the event loop that the wait below runs.
        QCOMPARE(fx.buyerIds(), QList<qint64>{1});
        QVERIFY(QTest::qWaitFor([&] { return fx.buyerIds().size() == 2; }, appearLimitMs));
        QCOMPARE(fx.buyerIds(), (QList<qint64>{60, 1}));
    }

    // Unanswered filters: a seller reply removes the row unless it is the only one; an
    // automatic reply or a buyer message does not.
    void unreplyFilterRules_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("fromBuyer");
        QTest::addColumn<bool>("autoReply");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("removed");
        QTest::newRow("unread, seller") << "unread" << false << false << 2 << true;
        QTest::newRow("unreply, seller") << "unreply" << false << false << 2 << true;
        QTest::newRow("unreply, only row") << "unreply" << false << false << 1 << false;
        QTest::newRow("unreply, automatic") << "unreply" << false << true << 2 << false;
        QTest::newRow("unreply, buyer") << "unreply" << true << false << 2 << false;
        QTest::newRow("no filter, seller") << "" << false << false << 2 << false;
    }
    void unreplyFilterRules() {
        QFETCH(QString, status);
        QFETCH(bool, fromBuyer);
        QFETCH(bool, autoReply);
        QFETCH(int, rows);
        QFETCH(bool, removed);
        BuyersFixture fx;
        ConversationParam param;
        // An empty status leaves the parameter unset, which gives the unfiltered case rather than
        // a filter on empty text.
        if (!status.isEmpty())
            param.status = status;
        fx.loadRows(rows == 1 ? rowsOf({1}) : rowsOf({2, 1}), param);
        MessageEntity m = message(1, fromBuyer);
        m.isAutoReply = autoReply;
        awaitTask(fx.cubit->updateBuyerByMessage(m));
        QCOMPARE(fx.row(1) == nullptr, removed);
        if (!removed) {
            QCOMPARE(fx.row(1)->lastMessage, QStringLiteral("new text"));
            // A buyer message leaves the row waiting for a reply, a seller's reply does not, and
            // an automatic reply leaves no value. In the "only row" case the row stays in the
            // unreply list although its flag is now false.
            const std::optional<bool> unReply =
                fromBuyer ? std::optional(true) : (autoReply ? std::nullopt : std::optional(false));
            QCOMPARE(fx.row(1)->isUnReply, unReply);
        }
    }

    // A buyer message: +1 unread, reopens the row and the open conversation, shows no
    // attachment when it has none; with updateTime the empty send date takes created-at.
    void messageUpdatesRowAndOpenConversation() {
        BuyersFixture fx;
        fx.loadRows({rowJson(2, QStringLiteral("2026-01-05T10:00:00Z")), richRow(1)});
        fx.cubit->selectBuyer(*fx.row(1), BuyerOngoingEnum::selected, false);
        MessageEntity m = message(1, true);
        m.sendDate.clear();
        // With the send date cleared and true passed as second argument, this date must end up in
        // the row.
        m.createdAt = QStringLiteral("2026-04-01T10:00:00Z");
        m.sentiment = QStringLiteral("negative");
        awaitTask(fx.cubit->updateBuyerByMessage(m, true));
        const ConversationEntity* row = fx.row(1);
        QCOMPARE(row->unreadMessageCount, std::optional<qint64>(2));
        QCOMPARE(row->isClosed, false);
        // A message without an attachment clears the stored 3, whereas a realtime event without
        // one keeps it.
        QCOMPARE(row->attachmentType, std::nullopt);
        QCOMPARE(row->sendDate, QStringLiteral("2026-04-01T10:00:00Z"));
        QCOMPARE(row->sentiment, QStringLiteral("negative"));
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2}));
        // The open conversation is checked on its own, because updating just the row would leave
        // the open chat closed. Its stage must not change when it reopens.
        const ConversationEntity* open = fx.state().activeConversation();
        QCOMPARE(open->isClosed, false);
        QCOMPARE(open->sentiment, QStringLiteral("negative"));
        QCOMPARE(fx.state().activeStageValue(), int(BuyerOngoingEnum::selected));
    }

    // A seller message lifts its row above one dated later than the row was, takes the attachment
    // type from extraInfo (4 replaces 3) and leaves the unread count at 2.
    void newMessageMovesRowAndKeepsCounts() {
        BuyersFixture fx;
        fx.loadRows({rowJson(2, QStringLiteral("2026-01-05T10:00:00Z")), richRow(1)});
        MessageEntity m = message(1, false);
        m.extraInfo = QJsonObject{{QStringLiteral("attachment_type"), 4}};
        fx.cubit->updateBuyerFromNewMessage(m);
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2}));
        QCOMPARE(fx.row(1)->attachmentType, qint64(4));
        QCOMPARE(fx.row(1)->unreadMessageCount, std::optional<qint64>(2));
        QCOMPARE(fx.row(1)->isUnReply, false);

        MessageEntity broken = message(2, false);
        // Text where a number is expected makes the whole message be dropped: the state stays
        // equal, so neither the text nor the order is half applied.
        broken.extraInfo = QJsonObject{{QStringLiteral("attachment_type"), QStringLiteral("x")}};
        const BuyersState before = fx.state();
        fx.cubit->updateBuyerFromNewMessage(broken);
        QCOMPARE(fx.state(), before);
    }

    // A reply written after an order card shows its own attachment in the row, or none for a
    // text: never the card's.
    void aReplyShowsItsOwnAttachment_data() {
        QTest::addColumn<std::optional<qint64>>("attachment");
        QTest::newRow("text") << std::optional<qint64>();
        QTest::newRow("picture") << std::optional<qint64>(2);
        QTest::newRow("sticker") << std::optional<qint64>(8);
        QTest::newRow("order") << std::optional<qint64>(4);
        QTest::newRow("product") << std::optional<qint64>(3);
        QTest::newRow("voucher") << std::optional<qint64>(5);
    }
    void aReplyShowsItsOwnAttachment() {
        QFETCH(std::optional<qint64>, attachment);
        BuyersFixture fx;
        QJsonObject cardRow = rowJson(1, QStringLiteral("2026-01-01T10:00:00Z"));
        cardRow.insert(QStringLiteral("attachment_type"), 4);
        fx.loadRows({cardRow});
        // Confirms that the card's type was loaded, so an empty value after a text reply means it
        // was cleared and not that it was missing from the start.
        QCOMPARE(fx.row(1)->attachmentType, qint64(4));
        MessageEntity reply = message(1, false);
        reply.messageId = 0;
        // A text reply has no attachment_type key at all, which must empty the row's value instead
        // of leaving the 4.
        if (attachment)
            reply.extraInfo = QJsonObject{{QStringLiteral("attachment_type"), *attachment}};
        fx.cubit->updateBuyerFromNewMessage(reply);
        QCOMPARE(fx.row(1)->attachmentType, attachment);
    }

    // Marking unread sets the count to 1 once the server accepted it.
    void markUnreadSetsOne() {
        // A conversation of the seeded world, which the backend knows.
        constexpr qint64 seeded = 90002;
        BuyersFixture fx;
        fx.loadRows({richRow(seeded)});
        fx.cubit->selectBuyer(*fx.row(seeded), BuyerOngoingEnum::selected, false);
        awaitTask(fx.cubit->updateUnreadMessage(seeded, true));
        // The count is set, not raised: the row had 2 and ends at 1. Marking the open conversation
        // unread also leaves no buyer active.
        QCOMPARE(fx.row(seeded)->unreadMessageCount, std::optional<qint64>(1));
        QVERIFY(!fx.state().activeBuyerId());
    }

    // Marked again while the first mark is under way, and refused: the older answer, arriving
    // later, changes nothing either.
    void newerMarkOfTheSameBuyerDropsTheOlderAnswer() {
        constexpr qint64 seeded = 90002;
        const QString pattern = QStringLiteral("chat/session/{buyerId}/unread_message");
        BuyersFixture fx;
        fx.loadRows({richRow(seeded)});
        // Each fault is limited to one request, so the first mark is held back and the second
        // meets the refusal.
        fx.backend().injectFault("GET", pattern, FakeFault::hanging().limitedTo(1));
        QCoro::Task<bool> older = fx.cubit->updateUnreadMessage(seeded);
        // The first request must be held before the next fault is added, or it could use up the
        // 422 meant for the second mark.
        QTRY_COMPARE(fx.backend().heldRequestCount(), 1);
        fx.backend().injectFault("GET", pattern, FakeFault::withStatus(422).limitedTo(1));
        QVERIFY(!awaitTask(fx.cubit->updateUnreadMessage(seeded)));
        const BuyersState before = fx.state();

        fx.backend().releaseHeldRequests();
        // The older task still returns true, as the server accepted it. The result therefore tells
        // what the server answered, not whether the row changed.
        QVERIFY(awaitTask(std::move(older)));
        QCOMPARE(fx.state(), before);
    }

    // A refused mark changes nothing.
    void refusedMarkChangesNothing() {
        BuyersFixture fx;
        fx.loadRows({richRow(1)});
        const BuyersState before = fx.state();
        awaitTask(fx.cubit->updateUnreadMessage(1));
        QCOMPARE(fx.state(), before);
    }

    // An empty id list means every loaded row. With ids {2}, row 2 goes to 0 while rows 1 and 3
    // keep their 2.
    void readChats_data() {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("zeroed");
        QTest::newRow("all") << QList<qint64>{} << QList<qint64>{1, 2, 3};
        QTest::newRow("some") << QList<qint64>{2} << QList<qint64>{2};
    }
    void readChats() {
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, zeroed);
        BuyersFixture fx;
        fx.loadRows({richRow(1), richRow(2), richRow(3)});
        fx.cubit->readChats(ids);
        for (qint64 id : {1, 2, 3})
            QCOMPARE(fx.row(id)->unreadMessageCount,
                     std::optional<qint64>(zeroed.contains(id) ? 0 : 2));
    }

    // Assignment, tags and closing for the row and the open conversation.
    void assignTagAndCloseRules() {
        BuyersFixture fx;
        fx.loadRows({richRow(1), rowJson(2)});
        fx.cubit->selectBuyer(*fx.row(1), BuyerOngoingEnum::selected, false);
        QSignalSpy published(fx.cubit.get(), &CubitBase::stateChanged);
        // Assigning a buyer who is not in the list publishes no state at all.
        fx.cubit->updateAssignChat(99, 1, QStringLiteral("A"), std::nullopt, std::nullopt);
        QCOMPARE(published.size(), 0);
        fx.cubit->updateAssignChat(1, 7, QStringLiteral("Budi"), std::nullopt, std::nullopt);
        QCOMPARE(fx.row(1)->agentName, QStringLiteral("Budi"));
        // A missing group in an assignment means no group: the row's 6 is removed, not kept as it
        // would be for a realtime event.
        QVERIFY(!fx.row(1)->groupId);
        QCOMPARE(fx.state().activeConversation()->agentName, QStringLiteral("Budi"));

        TagEntity tag;
        tag.tagId = 11;
        fx.cubit->updateTagBuyer(1, tag);
        fx.cubit->updateTagBuyer(2, tag);
        QCOMPARE(fx.state().activeConversation()->tagBuyer, tag);
        // Removal goes by tag id, not by buyer, so it must clear both rows, the open one and the
        // other.
        fx.cubit->removeTagInBuyers(11);
        QVERIFY(!fx.row(1)->tagBuyer);
        QVERIFY(!fx.row(2)->tagBuyer);

        published.clear();
        fx.cubit->updateStatusConversation(99, std::nullopt, std::nullopt, true);
        // Unlike an assignment, a status change for an unknown buyer still publishes once. The spy
        // is cleared first so that the earlier changes do not count.
        QCOMPARE(published.size(), 1);
        fx.cubit->updateStatusConversation(1, std::nullopt, std::nullopt, false);
        QCOMPARE(fx.row(1)->isClosed, false);
        QVERIFY(!fx.row(1)->closedBy);
        QCOMPARE(fx.state().activeConversation()->isClosed, false);
    }

    // A profile for buyer 2, listed but not open, is ignored. For the open buyer 1 its unset agent
    // is taken as the truth and clears agent 5 in both the row and the open conversation.
    void profileOnlyForTheOpenConversation() {
        BuyersFixture fx;
        fx.loadRows({richRow(1), richRow(2)});
        fx.cubit->selectBuyer(*fx.row(1), BuyerOngoingEnum::selected, false);
        BuyerProfileEntity profile;
        profile.buyerId = 2;
        const BuyersState before = fx.state();
        fx.cubit->updateBuyerByProfile(profile);
        QCOMPARE(fx.state(), before);
        profile.buyerId = 1;
        fx.cubit->updateBuyerByProfile(profile);
        QVERIFY(!fx.row(1)->agentId);
        QVERIFY(!fx.state().activeConversation()->agentId);
    }

    // After close nothing is published: timers stop and the queue empties.
    void closeStopsTheBatch() {
        BuyersFixture fx;
        fx.loadRows(rowsOf({1, 2}));
        fx.cubit->queueRealtimeUpdate(realtimeRow(2, true));
        // Closes while an event is still waiting. The event is dropped, not applied early, so the
        // order stays 1, 2 and no timer is left to fire afterwards.
        fx.cubit->close();
        QCOMPARE(fx.cubit->pendingUpdateCount(), 0);
        QVERIFY(fx.clock.pendingDelays().empty());
        QCOMPARE(fx.buyerIds(), (QList<qint64>{1, 2}));
    }
};

PELNARI_TEST(BuyersRowUpdateTest)
#include "test_buyers_row_updates.moc"
