/*
 * Drives the holders that close or reopen a conversation and that change its tag or agent, over a
 * fake backend, and checks the states they publish, the requests they send and what the inbox
 * shows afterwards. Some tests put a single cubit on an InboxActionFixture and look at its states
 * alone; the lost-answer tests use ListedInbox, where listeners carry a holder's outcome on to the
 * list and the toasts. A reply or fault has to be set up before the action it is meant for,
 * because the request meets it on arrival. Tests of overlapping requests hold the first answer
 * back and release it once the holder has moved on or gone.
 */
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/close_chat/close_chat_cubit.h"
#include "cubits/set_assign/set_assign_cubit.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "inbox/inbox_listeners.h"
#include "support/gateway_faults.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Faults and replies are set by these patterns, while requests are counted by the path with the id
// filled in, such as buyer/90002/set-tag.
const QString closePattern = QStringLiteral("chat/session/{buyerId}/status");
const QString assignPattern = QStringLiteral("buyer/{buyerId}/set-tag");
const QString profilePattern = QStringLiteral("buyer/{buyerId}/profile");

// An open conversation with tag 2, agent 107 and group 5.
constexpr qint64 listedBuyer = 90002;
// The held and the new tag must differ, or a row that kept its tag would look the same as one that
// changed it.
constexpr qint64 heldTag = 2;
constexpr qint64 otherTag = 5;
// Must not be the agent the listed conversation already has; saveAfterALostAnswer checks that
// before it assigns.
constexpr qint64 seedUser = 101;

// The inbox's list with the chat page's tag and close holders, wired as the chat screens wire
// them, over the fake backend: what the list shows and the toasts the screens get.
struct ListedInbox {
    // Declaration order matters: the fixture has to exist before the holders take their use cases
    // from it, and the clock before the list takes it. Destruction runs the other way, so the
    // listeners go before the holders whose addresses they were given.
    InboxActionFixture fixture;
    ManualClock clock;
    BuyersCubit buyers{fixture.get<GetConversationListUseCase>(),
                       fixture.get<UnreadMessageUseCase>(), clock};
    SetAssignCubit setAssign{fixture.get<UpdateBuyerTagUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>()};
    CloseChatCubit closeChat{fixture.get<ChangeStatusChatUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>()};
    InboxListeners listeners;
    QList<Effect> toasts;

    // Leaves the inbox with its list loaded, so row() can be asked straight away. The toast
    // connection is made before the load, so a test that expects exactly one toast also shows that
    // loading raised none. The lambda keeps `this`, so the object must stay where it was built.
    ListedInbox() {
        fixture.useScreenLanguage(QStringLiteral("en"));
        InboxListeners::Holders holders;
        holders.buyers = &buyers;
        holders.setAssign = &setAssign;
        holders.closeChat = &closeChat;
        listeners.listen(holders);
        QObject::connect(&listeners, &InboxListeners::effect, &listeners,
                         [this](const Effect& effect) { toasts.append(effect); });
        awaitTask(buyers.getConversationList(std::nullopt, true));
    }

    // Returns a copy of the row as the list shows it now, so one taken before an action can still
    // be compared after it. Empty when the list has no such buyer.
    std::optional<ConversationEntity> row(qint64 buyerId = listedBuyer) const {
        for (const ConversationEntity& conversation : buyers.state().buyers)
            if (conversation.buyerId == buyerId)
                return conversation;
        return std::nullopt;
    }
    // The server's side of the comparison, where row() is the screen's side. The id must exist in
    // the fake world, since the result of the lookup is dereferenced directly, and the reference
    // must not outlive the inbox.
    const QJsonObject& held(qint64 buyerId = listedBuyer) {
        return *fixture.backend().world().conversations.find(buyerId);
    }
    // The write meets `writeFault`; with `readFails` the read after it is refused as well.
    void fail(const QString& pattern, const FakeFault& writeFault, bool readFails) {
        // Call this after the list has loaded and before the action. The fault is copied because
        // the caller's is const, and it is limited to one request, so just the write under test
        // meets it.
        fixture.backend().injectFault("POST", pattern, FakeFault(writeFault).limitedTo(1));
        // The refused read carries no message, so a text seen later cannot have come from it.
        if (readFails)
            fixture.backend().injectFault(
                "GET", profilePattern,
                FakeFault::withStatus(500, R"({"status":500})").limitedTo(1));
    }
};

// The service's own refusal: nothing was stored.
FakeFault serviceRefusal() {
    // Status 500 sets this apart from a lost answer, which the tests recognise by 504. The message
    // is expected in the toast word for word.
    return FakeFault::withStatus(
        500, QJsonDocument(QJsonObject{{QStringLiteral("status"), 500},
                                       {QStringLiteral("message"), serverRefusalText}})
                 .toJson(QJsonDocument::Compact));
}

// Folds three cases into -1: no row, a row without a tag, and a tag without an id. As -1 is
// neither 2 nor 5, a missing tag fails the comparison instead of dereferencing an empty optional.
qint64 tagOf(const std::optional<ConversationEntity>& row) {
    return row && row->tagBuyer ? row->tagBuyer->tagId.value_or(-1) : -1;
}

} // namespace

// Qt Test runs the private slots as tests; one whose name ends in _data fills the table for its
// namesake, which then runs once per row. Each run builds its own fixture, so a change stored by
// one row is not there for the next.
class CloseChatAssignTest : public QObject {
    Q_OBJECT

private slots:
    // The rows settle where the message comes from. A served change gives a sentence in the
    // screen's language, a refusal gives the server's own text, and an unreadable answer gives a
    // local sentence. With an empty language the sentences give way to the bare words "success"
    // and "failed".
    void closeChat_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("isClosed");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("inventedId");
        QTest::addColumn<int>("kind");
        // "{name}" stands for the buyer's name.
        QTest::addColumn<QString>("message");

        // Converted to int because the column is declared as int, and the type streamed in must be
        // the one QFETCH reads back.
        const auto ok = int(CloseChatState::success);
        const auto failed = int(CloseChatState::failed);
        QTest::newRow("solve, en") << "en" << true << ActionReply::served << false << ok
                                   << "{name} chat successful Solved";
        QTest::newRow("start, en") << "en" << false << ActionReply::served << false << ok
                                   << "{name} chat successful Started";
        QTest::newRow("solve, id") << "id" << true << ActionReply::served << false << ok
                                   << "Chat {name} berhasil Diselesaikan";
        QTest::newRow("start, id") << "id" << false << ActionReply::served << false << ok
                                   << "Chat {name} berhasil Dimulai";
        QTest::newRow("no screen") << "" << true << ActionReply::served << false << ok << "success";
        QTest::newRow("server text")
            << "en" << true << ActionReply::refusedWithText << false << failed << serverRefusalText;
        // The language is English, yet the bare word is expected: a refusal without text does not
        // get the sentence that an unreadable answer gets.
        QTest::newRow("server, no text")
            << "en" << true << ActionReply::refusedNoText << false << failed << "failed";
        QTest::newRow("unreadable, en") << "en" << true << ActionReply::unreadable << false
                                        << failed << "Failed Solved chat with {name}?";
        QTest::newRow("unreadable, id") << "id" << false << ActionReply::unreadable << false
                                        << failed << "Gagal Dimulai chat dengan {name}?";
        QTest::newRow("unreadable, no screen")
            << "" << true << ActionReply::unreadable << false << failed << "failed";
        // The reply would be served, but the id is -1, so the holder must fail by itself, with the
        // same sentence as for an unreadable answer.
        QTest::newRow("invented id") << "en" << true << ActionReply::served << true << failed
                                     << "Failed Solved chat with {name}?";
    }

    // Runs one status change from start to end and checks the sequence of states, the final
    // message and the number of requests.
    void closeChat() {
        QFETCH(QString, language);
        QFETCH(bool, isClosed);
        QFETCH(ActionReply, reply);
        QFETCH(bool, inventedId);
        QFETCH(int, kind);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("POST", closePattern, reply);
        const QJsonObject row = fixture.conversation();
        // -1 is an id no request may be sent for; assign() uses 0 for the same purpose, so the two
        // tests cover a negative id and zero.
        const qint64 buyerId = inventedId ? -1 : row.value(QStringLiteral("buyer_id")).toInteger();
        const QString name = row.value(QStringLiteral("buyer_name")).toString();
        CloseChatCubit cubit(fixture.get<ChangeStatusChatUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>());
        QList<CloseChatState> states;
        // Copies the state at each signal, as the cubit itself keeps just the latest. Connected
        // after construction, so the list holds only what the call publishes.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.setStatusCloseChat(buyerId, name, isClosed));

        // Exactly two: loading, then the outcome. This holds for the invented id too, which passes
        // through loading although nothing is sent.
        QCOMPARE(states.size(), 2);
        // The loading state names the row, so a list can show progress on it.
        QCOMPARE(states.first().kind, int(CloseChatState::loading));
        QCOMPARE(states.first().buyerId, buyerId);
        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().message, QString(message).replace(QStringLiteral("{name}"), name));
        QCOMPARE(fixture.requestsTo(QStringLiteral("chat/session/%1/status").arg(buyerId)),
                 inventedId ? 0 : 1);
        // The response is dereferenced on success only. closedBy has to follow isClosed: solving a
        // chat names who closed it, while starting it again leaves that empty.
        if (kind == CloseChatState::success) {
            QCOMPARE(cubit.state().response->buyerId, buyerId);
            QCOMPARE(cubit.state().response->isClosed, isClosed);
            QCOMPARE(cubit.state().response->closedBy.has_value(), isClosed);
        }
    }

    // A page may close or destroy its holder while a request runs: the late answer reaches no
    // one.
    void answerAfterTheHolderWent() {
        // Uses two holders because the cases differ: a closed one still exists and can be asked
        // for its state, while a destroyed one leaves the running coroutine without its object.
        InboxActionFixture fixture;
        // Without a limit, so that both requests are held.
        fixture.backend().injectFault("POST", closePattern, FakeFault::hanging());
        const QJsonObject row = fixture.conversation();
        const qint64 buyerId = row.value(QStringLiteral("buyer_id")).toInteger();
        auto closed = std::make_unique<CloseChatCubit>(fixture.get<ChangeStatusChatUseCase>(),
                                                       fixture.get<GetBuyerProfileUseCase>());
        auto destroyed = std::make_unique<CloseChatCubit>(fixture.get<ChangeStatusChatUseCase>(),
                                                          fixture.get<GetBuyerProfileUseCase>());
        // The tasks are kept rather than awaited, since neither can finish while its answer is
        // held back.
        QCoro::Task<> first = closed->setStatusCloseChat(buyerId, QStringLiteral("A"), true);
        QCoro::Task<> second = destroyed->setStatusCloseChat(buyerId, QStringLiteral("B"), true);
        // Both requests must have reached the backend before the holders go; otherwise the test
        // could end them before there was any answer to come late.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 2);

        // Created after the loading state went out, so anything it counts was published after the
        // close.
        QSignalSpy published(closed.get(), &CubitBase::stateChanged);
        closed->close();
        destroyed.reset();
        fixture.backend().clearFaults();
        fixture.backend().releaseHeldRequests();
        // Waiting for both tasks lets the late answers run their full course. Without it the zero
        // below could be read before they arrived.
        awaitTask(std::move(first));
        awaitTask(std::move(second));

        QCOMPARE(published.size(), 0);
        // Still loading: the answer did not replace the state the holder had when it was closed.
        QCOMPARE(closed->state().kind, int(CloseChatState::loading));
    }

    // The agent reopens a conversation while closing it is still under way: only the newer
    // outcome shows, whenever the older answer arrives.
    void newerChangeOfTheSameBuyerDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        // Limited to one request, so the closing is held and the reopening after it is answered
        // normally.
        fixture.backend().injectFault("POST", closePattern, FakeFault::hanging().limitedTo(1));
        const QJsonObject row = fixture.conversation();
        const qint64 buyerId = row.value(QStringLiteral("buyer_id")).toInteger();
        CloseChatCubit cubit(fixture.get<ChangeStatusChatUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>());
        QCoro::Task<> older = cubit.setStatusCloseChat(buyerId, QStringLiteral("A"), true);
        // Makes sure the older request is the one that took the hanging fault before the newer one
        // is sent.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        awaitTask(cubit.setStatusCloseChat(buyerId, QStringLiteral("A"), false));
        QCOMPARE(cubit.state().kind, int(CloseChatState::success));
        QCOMPARE(cubit.state().response->isClosed, false);

        // Starts counting once the newer outcome is in place, so any signal from here on would
        // come from the older answer.
        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(older));
        QCOMPARE(published.size(), 0);
        // The older call asked for true, so false here means its answer did not overwrite the
        // newer one.
        QCOMPARE(cubit.state().response->isClosed, false);
    }

    // Differs from the closing table in two expectations: a success has an empty message, and so
    // does a refusal without text, where closing says "failed".
    void assign_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("isTagChange");
        QTest::addColumn<bool>("withTag");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("inventedId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");

        const auto ok = int(SetAssignState::success);
        const auto failed = int(SetAssignState::failed);
        QTest::newRow("assign me keeps the tag")
            << "en" << false << true << ActionReply::served << false << ok << "";
        QTest::newRow("tag change")
            << "en" << true << true << ActionReply::served << false << ok << "";
        // The only row without a tag. The request must then carry an explicit null, which assign()
        // checks in the body.
        QTest::newRow("remove tag")
            << "en" << true << false << ActionReply::served << false << ok << "";
        QTest::newRow("server text") << "en" << false << true << ActionReply::refusedWithText
                                     << false << failed << serverRefusalText;
        QTest::newRow("server, no text")
            << "en" << false << true << ActionReply::refusedNoText << false << failed << "";
        QTest::newRow("unreadable, en") << "en" << false << true << ActionReply::unreadable << false
                                        << failed << "Assignment failed";
        QTest::newRow("unreadable, id") << "id" << false << true << ActionReply::unreadable << false
                                        << failed << "Penugasan gagal";
        QTest::newRow("unreadable, no screen")
            << "" << false << true << ActionReply::unreadable << false << failed << "failed";
        // Here the id is 0. The reply is never asked for, and the Indonesian sentence has to come
        // from the holder.
        QTest::newRow("invented id")
            << "id" << false << true << ActionReply::served << true << failed << "Penugasan gagal";
    }

    // Checks both ends of a save: the values sent in the request body and the values read back
    // from the response.
    void assign() {
        QFETCH(QString, language);
        QFETCH(bool, isTagChange);
        QFETCH(bool, withTag);
        QFETCH(ActionReply, reply);
        QFETCH(bool, inventedId);
        QFETCH(int, kind);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("POST", assignPattern, reply);
        const qint64 buyerId =
            inventedId ? 0 : fixture.conversation(1).value(QStringLiteral("buyer_id")).toInteger();
        // Taken from the fake world, so the tag is one the server knows.
        const qint64 tagId = fixture.backend()
                                 .world()
                                 .tags.rows()
                                 .last()
                                 .value(QStringLiteral("tag_id"))
                                 .toInteger();
        const std::optional<qint64> tag = withTag ? std::optional(tagId) : std::nullopt;
        SetAssignCubit cubit(fixture.get<UpdateBuyerTagUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>());

        awaitTask(cubit.updateTag(buyerId, 101, std::nullopt, isTagChange, tag));

        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().message, message);
        // The id and the kind of change are checked before the early returns, so a failed state
        // must carry them as well.
        QCOMPARE(cubit.state().buyerId, buyerId);
        QCOMPARE(cubit.state().isTagChange, isTagChange);
        const QString path = QStringLiteral("buyer/%1/set-tag").arg(buyerId);
        QCOMPARE(fixture.requestsTo(path), inventedId ? 0 : 1);
        // Nothing was sent for this row, so there is no body to look at.
        if (inventedId)
            return;
        // Every request carries all three values; the ones not changed as they were given.
        const QJsonObject body = fixture.lastBody(path);
        // A default QJsonValue is null, whereas a key missing from the body reads as undefined,
        // and the two are not equal. The "remove tag" row therefore fails if the key is left out
        // instead of being sent as null.
        QCOMPARE(body.value(QStringLiteral("tag")), withTag ? QJsonValue(tagId) : QJsonValue());
        QCOMPARE(body.value(QStringLiteral("agent_id")), QJsonValue(101));
        QVERIFY(body.contains(QStringLiteral("group_id")));
        QVERIFY(body.value(QStringLiteral("group_id")).isNull());
        // A failed save has no response to compare.
        if (kind != SetAssignState::success)
            return;
        const TagResponseEntity& saved = *cubit.state().response;
        QCOMPARE(saved.agentId, std::optional<qint64>(101));
        QCOMPARE(saved.groupId, std::nullopt);
        // For the "remove tag" row both sides are empty; otherwise the saved id must be the one
        // that was sent.
        QCOMPARE(saved.tagBuyer ? saved.tagBuyer->tagId : std::nullopt, tag);
    }

    // A tag or an assignment saved behind a gateway whose answer was lost: the row shows what
    // the server holds, read again from the conversation's profile, and the toast says the
    // change may have been saved; a plain failure keeps the row and says it failed, and a
    // profile that cannot be read keeps the row with the text of the lost answer.
    void saveAfterALostAnswer_data() {
        QTest::addColumn<bool>("isTagChange");
        QTest::addColumn<FakeFault>("writeFault");
        // storedAfter is what the server holds and shownAfter what the list shows. They differ in
        // one row, where the tag was stored but the profile could not be read: the server has tag
        // 5 and the list still shows 2.
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<bool>("shownAfter");
        // Success means the outcome could be read back, not that the change was stored: a gateway
        // page with nothing stored still ends in success, showing the old values.
        QTest::addColumn<int>("kind");
        const FakeFault refused = serviceRefusal();
        const auto ok = int(SetAssignState::success);
        const auto failed = int(SetAssignState::failed);
        QTest::newRow("tag, 500, nothing stored: old tag, failed")
            << true << refused << false << false << false << failed;
        QTest::newRow("tag, stored, then a gateway page: the stored tag")
            << true << gateway_faults::storedThenPage() << false << true << true << ok;
        QTest::newRow("tag, gateway page, nothing stored: the old tag as held")
            << true << gateway_faults::pageNothingStored() << false << false << false << ok;
        QTest::newRow("tag, gateway page, profile unreadable: old tag, may have been saved")
            << true << gateway_faults::storedThenPage() << true << true << false << failed;
        QTest::newRow("assign me, 500, nothing stored: old agent, failed")
            << false << refused << false << false << false << failed;
        QTest::newRow("assign me, stored, then a gateway page: the stored agent")
            << false << gateway_faults::storedThenPage() << false << true << true << ok;
        QTest::newRow("assign me, gateway page, nothing stored: the old agent as held")
            << false << gateway_faults::pageNothingStored() << false << false << false << ok;
        QTest::newRow("assign me, gateway page, profile unreadable: old agent, may have been saved")
            << false << gateway_faults::pageNothingStored() << true << false << false << failed;
    }

    // Compares three views after one save: the server's record, the holder's state and the row in
    // the list.
    void saveAfterALostAnswer() {
        QFETCH(bool, isTagChange);
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, storedAfter);
        QFETCH(bool, shownAfter);
        QFETCH(int, kind);
        ListedInbox inbox;
        const std::optional<ConversationEntity> before = inbox.row();
        QVERIFY(before);
        QCOMPARE(tagOf(before), heldTag);
        // If the conversation already had this agent, the "assign me" rows could not tell a stored
        // change from none.
        QVERIFY(before->agentId != seedUser);
        inbox.fail(assignPattern, writeFault, readFails);

        // "Assign Me" keeps the tag and drops the group; a tag change keeps both.
        if (isTagChange)
            awaitTask(inbox.setAssign.updateTag(listedBuyer, before->agentId, before->groupId, true,
                                                otherTag));
        else
            awaitTask(
                inbox.setAssign.updateTag(listedBuyer, seedUser, std::nullopt, false, before->tag));

        const QJsonObject& held = inbox.held();
        // Derived from the fault itself: a 504 leaves the outcome unknown, while the 500 of
        // serviceRefusal() is a real answer saying no.
        const bool lost = writeFault.status == 504;
        if (isTagChange)
            QCOMPARE(held.value(QStringLiteral("tag")).toInteger(),
                     storedAfter ? otherTag : heldTag);
        else
            QCOMPARE(held.value(QStringLiteral("agent_id")).toInteger() == seedUser, storedAfter);
        QCOMPARE(inbox.setAssign.state().kind, kind);
        QCOMPARE(inbox.setAssign.state().lostAnswer, lost);
        const std::optional<ConversationEntity> after = inbox.row();
        if (isTagChange) {
            QCOMPARE(tagOf(after), shownAfter ? otherTag : heldTag);
        } else {
            // With the change shown, the agent goes from 107 to 101; otherwise the row must keep
            // what it had before the call.
            QCOMPARE(after->agentId, shownAfter ? seedUser : before->agentId);
            // The names come with the server's values.
            QCOMPARE(after->agentName.has_value(), after->agentId.has_value());
            // "Assign Me" sends no group, so a stored assignment clears it, and the row must show
            // it empty and not the old 5.
            QCOMPARE(after->groupId, shownAfter ? std::nullopt : before->groupId);
        }
        QCOMPARE(inbox.toasts.size(), 1);
        // An error toast even where the state is a success, because the save itself was never
        // confirmed.
        QCOMPARE(inbox.toasts.last().kind, Effect::ToastError);
        QCOMPARE(inbox.toasts.last().message,
                 lost ? qtTrId("error_outcome_unknown") : serverRefusalText);
        // One write only: after a lost answer the holder reads the profile and does not send the
        // change a second time.
        QCOMPARE(inbox.fixture.requestsTo(QStringLiteral("buyer/%1/set-tag").arg(listedBuyer)), 1);
    }

    // Closing behind a gateway whose answer was lost: the row shows whether the server holds
    // the conversation closed, by whom and since when, read again from its profile.
    void closeAfterALostAnswer_data() {
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toast");
        const auto ok = int(CloseChatState::success);
        const auto failed = int(CloseChatState::failed);
        // A marker for the table, not the text on screen. The rows are filled before the run's
        // ListedInbox sets the language, so the test looks the translation up itself when it meets
        // this value.
        const QString mayHaveBeenSaved = QStringLiteral("outcome unknown");
        QTest::newRow("500, nothing stored: open, failed")
            << serviceRefusal() << false << false << false << failed << serverRefusalText;
        QTest::newRow("stored, then a gateway page: closed as stored")
            << gateway_faults::storedThenPage() << false << true << true << ok << mayHaveBeenSaved;
        QTest::newRow("gateway page, nothing stored: open as held")
            << gateway_faults::pageNothingStored() << false << false << false << ok
            << mayHaveBeenSaved;
        // The one row where server and list disagree: the conversation is closed on the server,
        // but with the profile unreadable the list goes on showing it open.
        QTest::newRow("gateway page, profile unreadable: open, may have been saved")
            << gateway_faults::storedThenPage() << true << true << false << failed
            << mayHaveBeenSaved;
    }

    // The same path as saveAfterALostAnswer, for the close holder: arm the faults, close once,
    // then compare the server, the state, the row and the toast.
    void closeAfterALostAnswer() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, storedAfter);
        QFETCH(bool, shownAfter);
        QFETCH(int, kind);
        QFETCH(QString, toast);
        ListedInbox inbox;
        const std::optional<ConversationEntity> before = inbox.row();
        QVERIFY(before);
        // The conversation must start open, or a close that was not stored would look like one
        // that was. A missing value counts as open, here and after the action.
        QVERIFY(!before->isClosed.value_or(false));
        const QString name = before->buyerName.value_or(QString());
        inbox.fail(closePattern, writeFault, readFails);

        awaitTask(inbox.closeChat.setStatusCloseChat(listedBuyer, name, true));

        QCOMPARE(inbox.held().value(QStringLiteral("is_closed")).toBool(), storedAfter);
        QCOMPARE(inbox.closeChat.state().kind, kind);
        QCOMPARE(inbox.closeChat.state().lostAnswer, writeFault.status == 504);
        const std::optional<ConversationEntity> after = inbox.row();
        QCOMPARE(after->isClosed.value_or(false), shownAfter);
        // Who closed it and when must appear together with the closed flag, and both stay empty
        // while the row shows an open chat.
        QCOMPARE(after->closedBy.has_value(), shownAfter);
        QCOMPARE(after->closedAt.has_value(), shownAfter);
        QCOMPARE(inbox.toasts.size(), 1);
        QCOMPARE(inbox.toasts.last().kind, Effect::ToastError);
        // Turns the marker into the translated text; any other value is the expected toast as it
        // stands.
        QCOMPARE(inbox.toasts.last().message, toast == QStringLiteral("outcome unknown")
                                                  ? qtTrId("error_outcome_unknown")
                                                  : toast);
    }

    // The agent assigns a conversation again while the first save is under way: only the newer
    // outcome shows, whenever the older answer arrives.
    void newerAssignmentOfTheSameBuyerDropsTheOlderOutcome() {
        // The overlap is left to the fixture's helper. The save goes in as a lambda so that the
        // helper can start it when it needs to, and the 0 is the number of states it may report.
        InboxActionFixture fixture;
        const qint64 buyerId =
            fixture.conversation(1).value(QStringLiteral("buyer_id")).toInteger();
        SetAssignCubit cubit(fixture.get<UpdateBuyerTagUseCase>(),
                             fixture.get<GetBuyerProfileUseCase>());
        QCOMPARE(
            fixture.statesFromReplacedRequest(
                cubit, "POST", assignPattern,
                [&] { return cubit.updateTag(buyerId, 101, std::nullopt, false, std::nullopt); }),
            0);
        // This test sets up no reply of its own, so the refusal text comes from one the helper
        // arranged, and it must still be the message at the end.
        QCOMPARE(cubit.state().message, serverRefusalText);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file, and it has
// to come after the class it describes.
PELNARI_TEST(CloseChatAssignTest)
#include "test_close_chat_assign.moc"
