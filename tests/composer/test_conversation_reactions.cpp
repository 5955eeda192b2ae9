/*
 * Checks two decision functions that return steps to take and carry out nothing themselves.
 * selectionSteps weighs the inbox list's state against the buyer last loaded and answers with a
 * reload, a clearing or a load. realtimeSteps weighs an incoming message against the open
 * conversation and the AI setting. The helpers build entities with just the fields the tables
 * vary, and Qt Test calls each test once per table row.
 */
#include "center_content/conversation_reactions.h"
#include "support/test_registry.h"

#include <QTest>

using conversation_reactions::RealtimeSteps;
using conversation_reactions::SelectionSteps;

Q_DECLARE_METATYPE(RealtimeSteps)

namespace {

ConversationEntity reactionsConversation(qint64 buyerId, qint64 storeId = 502) {
    ConversationEntity conversation;
    conversation.buyerId = buyerId;
    conversation.storeId = storeId;
    return conversation;
}

// Without a stage buyerActive stays empty, which is the "nothing chosen" state, and buyerId is
// then ignored.
BuyersState reactionsState(std::optional<BuyerOngoingEnum> stage, qint64 buyerId = 1,
                           DataStatusEnum fetch = DataStatusEnum::loaded, qint64 cursor = 0) {
    BuyersState state;
    state.fetchStatus = fetch;
    state.param.cursor = cursor;
    if (stage)
        state.buyerActive = BuyerActiveEntity{reactionsConversation(buyerId), stage};
    return state;
}

MessageEntity reactionsMessage(qint64 buyerId, qint64 storeId, bool fromBuyer) {
    MessageEntity message;
    message.buyerId = buyerId;
    message.storeId = storeId;
    message.isOpposite = fromBuyer;
    return message;
}

} // namespace

// The column's answer to the inbox list's states and to realtime messages.
class ConversationReactionsTest : public QObject {
    Q_OBJECT
private slots:
    void selection_data() {
        QTest::addColumn<int>("stage"); // -1: nothing chosen
        QTest::addColumn<qint64>("buyer");
        QTest::addColumn<int>("fetch");
        QTest::addColumn<qint64>("cursor");
        QTest::addColumn<qint64>("lastLoaded"); // -1: none
        // reload and load say whether the optional step is present; selecting is a plain flag.
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("selecting");
        QTest::addColumn<bool>("load");
        const int loading = int(DataStatusEnum::loading);
        const int loaded = int(DataStatusEnum::loaded);
        const int selecting = int(BuyerOngoingEnum::selecting);
        const int selected = int(BuyerOngoingEnum::selected);
        QTest::newRow("nothing chosen")
            << -1 << qint64(1) << loaded << qint64(0) << qint64(-1) << false << false << false;
        QTest::newRow("choosing clears")
            << selecting << qint64(2) << loaded << qint64(0) << qint64(1) << false << true << false;
        // Buyer 2 is chosen while buyer 1 was loaded last, so the ids differ and a load is due. In
        // the next row both are 2 and nothing happens, which keeps a repeated state from loading
        // the thread again.
        QTest::newRow("chosen loads")
            << selected << qint64(2) << loaded << qint64(0) << qint64(1) << false << false << true;
        QTest::newRow("chosen again loads nothing")
            << selected << qint64(2) << loaded << qint64(0) << qint64(2) << false << false << false;
        // A reload takes three things at once: the list is loading, its cursor is 0, and the
        // chosen buyer is the one loaded last.
        QTest::newRow("list reload from the first page reloads")
            << selected << qint64(2) << loading << qint64(0) << qint64(2) << true << false << false;
        // Cursor 40 means the list is fetching a further page, which must leave the open thread
        // alone.
        QTest::newRow("next page reloads nothing") << selected << qint64(2) << loading << qint64(40)
                                                   << qint64(2) << false << false << false;
        // Buyer 3 is being chosen while buyer 2 is the loaded one, so the list's reload starts no
        // thread reload, yet the clearing step is still reported.
        QTest::newRow("reload of another than the loaded one")
            << selecting << qint64(3) << loading << qint64(0) << qint64(2) << false << true
            << false;
    }
    void selection() {
        QFETCH(int, stage);
        QFETCH(qint64, buyer);
        QFETCH(int, fetch);
        QFETCH(qint64, cursor);
        QFETCH(qint64, lastLoaded);
        QFETCH(bool, reload);
        QFETCH(bool, selecting);
        QFETCH(bool, load);
        // -1 cannot be a stage or a loaded buyer in this table, so it is turned into nullopt here
        // and for lastLoaded below.
        const BuyersState state =
            reactionsState(stage < 0 ? std::nullopt : std::optional(BuyerOngoingEnum(stage)), buyer,
                           DataStatusEnum(fetch), cursor);
        const SelectionSteps steps = conversation_reactions::selectionSteps(
            state, lastLoaded < 0 ? std::nullopt : std::optional(lastLoaded));
        QCOMPARE(steps.reload.has_value(), reload);
        QCOMPARE(steps.selecting, selecting);
        QCOMPARE(steps.load.has_value(), load);
        // The id is read only where a load is expected; the comparison above has already ended the
        // test if the step is missing.
        if (load)
            QCOMPARE(steps.load->buyerId, buyer);
    }

    void realtime_data() {
        QTest::addColumn<MessageEntity>("message");
        QTest::addColumn<bool>("aiOn");
        QTest::addColumn<RealtimeSteps>("expected");
        // The four flags are, in order, intoThread, markRead, reloadAiSuggestions and
        // refreshPinned. The first two rows differ in the third alone, which follows the AI
        // setting.
        QTest::newRow("buyer message, AI replies on")
            << reactionsMessage(1, 502, true) << true << RealtimeSteps{true, true, true, true};
        QTest::newRow("buyer message, AI replies off")
            << reactionsMessage(1, 502, true) << false << RealtimeSteps{true, true, false, true};
        QTest::newRow("own side's message only goes into the thread")
            << reactionsMessage(1, 502, false) << true << RealtimeSteps{true, false, false, false};
        QTest::newRow("another conversation")
            << reactionsMessage(2, 502, true) << true << RealtimeSteps{};
        // Marking as read and refreshing go by the buyer id alone, while entering the thread also
        // needs the store to match: the message has store 9, the open conversation store 502.
        QTest::newRow("same buyer id, other store: not into the thread")
            << reactionsMessage(1, 9, true) << false << RealtimeSteps{false, true, false, true};
    }
    void realtime() {
        QFETCH(MessageEntity, message);
        QFETCH(bool, aiOn);
        QFETCH(RealtimeSteps, expected);
        // The open conversation is buyer 1 at the helper's default store 502; the rows are written
        // against these two ids.
        const ConversationEntity open = reactionsConversation(1);
        const RealtimeSteps got = conversation_reactions::realtimeSteps(message, &open, aiOn);
        QCOMPARE(got.intoThread, expected.intoThread);
        QCOMPARE(got.markRead, expected.markRead);
        QCOMPARE(got.reloadAiSuggestions, expected.reloadAiSuggestions);
        QCOMPARE(got.refreshPinned, expected.refreshPinned);
        // With no conversation open, a message of whatever kind yields no steps. This runs for
        // each row on top of its own expectation.
        QCOMPARE(conversation_reactions::realtimeSteps(message, nullptr, aiOn), RealtimeSteps{});
    }
};

PELNARI_TEST(ConversationReactionsTest)
#include "test_conversation_reactions.moc"
