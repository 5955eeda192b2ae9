/*
 * Tests picking conversations and marking them read, from the selection up to the rows the inbox
 * shows. SelectionBuyerCubit gathers buyer ids, ReadAllCubit sends them, with an empty list
 * standing for all conversations, and on success its state carries the ids that BuyersCubit then
 * applies to its rows. When the answer to a mark is lost, ReadAllCubit reads the list again to
 * find out what the server holds. The tests compare three views of one change: the fake server's
 * world, the rows on screen, and the published state with its toast.
 */
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "cubits/read_all/read_all_cubit.h"
#include "cubits/selection_buyer/selection_buyer_cubit.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "support/gateway_faults.h"
#include "support/inbox_action_fixture.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString readAllPath = QStringLiteral("chat/session/read_all");
const QString listPath = QStringLiteral("chat/session/list");

QList<qint64> idsOf(const QJsonArray& array) {
    QList<qint64> ids;
    for (const QJsonValue& id : array)
        ids.append(id.toInteger());
    return ids;
}

} // namespace

class SelectionReadAllTest : public QObject {
    Q_OBJECT

private slots:
    void selectionKeepsEachBuyerOnce() {
        SelectionBuyerCubit selection;
        QSignalSpy published(&selection, &CubitBase::stateChanged);
        selection.setType(BuyerSelectionTypeEnum::readChat);
        selection.addBuyer(7);
        selection.addBuyer(3);
        selection.addBuyer(7);
        // Four calls, three publications: setting the type, adding 7 and adding 3. The second 7
        // changes nothing and so is not announced.
        QCOMPARE(published.size(), 3);
        // The picks keep the order in which they were made, and a repeated pick does not move to
        // the end.
        QCOMPARE(selection.state().buyerIds, (QList<qint64>{7, 3}));
        QVERIFY(selection.state().isSelected(3));

        selection.removeBuyer(42);
        // Removing a buyer who was not picked is allowed and publishes nothing, so the count stays
        // at 3.
        QCOMPARE(published.size(), 3);
        selection.removeBuyer(7);
        QCOMPARE(selection.state().buyerIds, QList<qint64>{3});

        // Starting again empties the picks; ending leaves no selection mode.
        selection.setType(BuyerSelectionTypeEnum::readChat);
        QVERIFY(selection.state().buyerIds.isEmpty());
        QVERIFY(selection.state().selecting());
        selection.addBuyer(5);
        selection.setType(std::nullopt);
        // Ending also drops the pick of 5: the state equals a fresh one, with nothing left over
        // for the next selection.
        QCOMPARE(selection.state(), SelectionBuyerState{});
    }

    void chatActionMakesEveryChoiceSeen() {
        ChatActionCubit action;
        QCOMPARE(action.state().kind, int(ChatActionState::changed));
        QCOMPARE(action.state().action, ChatActionEnum::buyersView);

        QList<int> kinds;
        connect(&action, &CubitBase::stateChanged, this,
                [&] { kinds.append(action.state().kind); });
        action.changeChatAction(ChatActionEnum::filterViews);
        action.changeChatAction(ChatActionEnum::filterViews);
        // Each choice passes through loading before changed. Choosing filterViews a second time is
        // therefore still visible to listeners, although the action itself is the same as before.
        QCOMPARE(kinds, (QList<int>{ChatActionState::loading, ChatActionState::changed,
                                    ChatActionState::loading, ChatActionState::changed}));

        ViewItemEntity view;
        view.viewId = 4;
        action.changeChatAction(ChatActionEnum::addView, view);
        QCOMPARE(action.state().editingView, view);
        // Leaving the view out clears the one being edited. Otherwise adding a new view would open
        // with the data of view 4.
        action.changeChatAction(ChatActionEnum::addView);
        QCOMPARE(action.state().editingView, std::nullopt);
    }

    void readChat_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<qint64>>("picked");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");

        const QList<qint64> three{1, 2, 3};
        const auto ok = int(ReadAllState::success);
        const auto failed = int(ReadAllState::failed);
        QTest::newRow("all, en") << "en" << QList<qint64>{} << ActionReply::served << ok
                                 << "Read all chat success" << true;
        QTest::newRow("all, id") << "id" << QList<qint64>{} << ActionReply::served << ok
                                 << "Berhasil membaca semua chat" << true;
        QTest::newRow("picked, en")
            << "en" << three << ActionReply::served << ok << "Read selected chat success" << true;
        QTest::newRow("picked, id") << "id" << three << ActionReply::served << ok
                                    << "Berhasil membaca chat terpilih" << true;
        // Without a screen there are no localizations, so neither the "selected" nor the "all"
        // wording is available and the plain word is used.
        QTest::newRow("no screen") << "" << three << ActionReply::served << ok << "success" << true;
        // A refusal that carries a text shows that text; the next rows fall back to a localized
        // one when the server sends none or its answer cannot be read.
        QTest::newRow("server text")
            << "en" << three << ActionReply::refusedWithText << failed << serverRefusalText << true;
        QTest::newRow("server, no text, en")
            << "en" << three << ActionReply::refusedNoText << failed << "Read chat failed" << true;
        QTest::newRow("unreadable, id")
            << "id" << three << ActionReply::unreadable << failed << "Gagal membaca chat" << true;
        QTest::newRow("unreadable, no screen")
            << "" << three << ActionReply::unreadable << failed << "failed" << true;
        // The -1 makes the whole mark fail before a request is made, even though 1 alone would be
        // valid. The served reply planned for this row stays unused.
        QTest::newRow("invented id") << "en" << QList<qint64>{1, -1} << ActionReply::served
                                     << failed << "Read chat failed" << false;
    }

    void readChat() {
        QFETCH(QString, language);
        QFETCH(QList<qint64>, picked);
        QFETCH(ActionReply, reply);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, sent);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        fixture.answerNext("POST", readAllPath, reply);
        ReadAllCubit cubit(fixture.get<ReadChatsUseCase>(),
                           fixture.get<GetConversationListUseCase>());
        QList<int> kinds;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { kinds.append(cubit.state().kind); });

        awaitTask(cubit.readChat(ReadChatParam::fromSelection(picked)));

        QCOMPARE(kinds, (QList<int>{ReadAllState::loading, kind}));
        QCOMPARE(cubit.state().message, message);
        // On success the state repeats the ids asked for, so an empty list there means all
        // conversations; on failure it is empty as well. Readers must look at the kind before the
        // ids.
        QCOMPARE(cubit.state().buyerIds, kind == ReadAllState::success ? picked : QList<qint64>{});
        QCOMPARE(fixture.requestsTo(readAllPath), sent ? 1 : 0);
        if (sent) {
            const QJsonObject body = fixture.lastBody(readAllPath);
            QCOMPARE(idsOf(body.value(QStringLiteral("buyer_ids")).toArray()), picked);
            // The type follows from the list: {1, 2, 3} is sent as "selected", an empty list as
            // "bulk". The server is thus told outright that an empty list means all.
            QCOMPARE(body.value(QStringLiteral("type")).toString(),
                     picked.isEmpty() ? QStringLiteral("bulk") : QStringLiteral("selected"));
        }
    }

    // Marks whose answer a gateway lost: the list's page is read again with the list's filter
    // and the rows the server holds read (shown with no unread message, or gone from a list of
    // unread ones) lose their unread count, as the read dialog applies a success; the toast
    // says the change may have been saved. A plain failure, a page that shows none read and one
    // that cannot be read leave the rows and fail (the last two with the text of the lost
    // answer), so the selection stays for another try.
    void marksAfterALostAnswer_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("unreadOnly");
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<int>("kind");
        // A refusal that did arrive: its outcome is certain, so the list is not read again and the
        // toast shows the server's text.
        const FakeFault refused = FakeFault::withStatus(
            500, QJsonDocument(QJsonObject{{QStringLiteral("status"), 500},
                                           {QStringLiteral("message"), serverRefusalText}})
                     .toJson(QJsonDocument::Compact));
        // Two lost answers that look alike to the client and differ only in whether the server
        // applied the mark first. Only reading the list again can tell them apart.
        const FakeFault stored = gateway_faults::storedThenPage();
        const FakeFault unstored = gateway_faults::pageNothingStored();
        const auto ok = int(ReadAllState::success);
        const auto failed = int(ReadAllState::failed);
        QTest::newRow("picked, 500, nothing stored: unread, failed")
            << false << false << refused << false << false << false << failed;
        QTest::newRow("picked, stored, then a gateway page: read as stored")
            << false << false << stored << false << true << true << ok;
        QTest::newRow("picked, unread list, stored, then a gateway page: read, gone from the list")
            << false << true << stored << false << true << true << ok;
        QTest::newRow("picked, gateway page, nothing stored: unread as held")
            << false << false << unstored << false << false << false << failed;
        QTest::newRow("picked, unread list, gateway page, nothing stored: unread as held")
            << false << true << unstored << false << false << false << failed;
        // The one row where server and screen disagree: the mark is stored, but the page that
        // would show it cannot be read, so the rows stay unread and the outcome is a failure.
        QTest::newRow("picked, gateway page, page unreadable: unread, may have been saved")
            << false << false << stored << true << true << false << failed;
        QTest::newRow("all, unread list, stored, then a gateway page: every row read as stored")
            << true << true << stored << false << true << true << ok;
        QTest::newRow("all, gateway page, nothing stored: unread as held")
            << true << false << unstored << false << false << false << failed;
    }

    void marksAfterALostAnswer() {
        QFETCH(bool, all);
        QFETCH(bool, unreadOnly);
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, storedAfter);
        QFETCH(bool, shownAfter);
        QFETCH(int, kind);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("en"));
        ManualClock clock;
        BuyersCubit buyers(fixture.get<GetConversationListUseCase>(),
                           fixture.get<UnreadMessageUseCase>(), clock);
        // The page read again has the list's filter.
        ConversationParam query;
        if (unreadOnly)
            query.status = QStringLiteral("unread");
        awaitTask(buyers.getConversationList(query));
        // A missing count reads as 0 unread. A buyer not in the list gives -1, which keeps a row
        // that has vanished from passing as a read one.
        const auto unreadOf = [&buyers](qint64 buyerId) {
            for (const ConversationEntity& row : buyers.state().buyers)
                if (row.buyerId == buyerId)
                    return row.unreadMessageCount.value_or(0);
            return qint64(-1);
        };
        QList<qint64> listed;
        for (const ConversationEntity& row : buyers.state().buyers)
            listed.append(row.buyerId);
        QVERIFY(listed.size() > 3);
        // Conversations with unread messages, the first of them left alone.
        QList<qint64> unread;
        for (const qint64 buyerId : listed)
            if (unreadOf(buyerId) > 0)
                unread.append(buyerId);
        // Picking takes the second and third unread row and needs the first as an untouched
        // neighbour, so a seed with fewer would make the checks below prove nothing.
        QVERIFY(unread.size() > 3);
        // With unread rows {11, 12, 13, 14}, mid(1, 2) picks {12, 13} and leaves 11 alone. For
        // "all" the picks stay empty, while marked holds the rows that are expected to change.
        const QList<qint64> picked = all ? QList<qint64>{} : unread.mid(1, 2);
        const QList<qint64> marked = all ? unread : picked;
        SelectionBuyerCubit selection;
        selection.setType(BuyerSelectionTypeEnum::readChat);
        for (const qint64 buyerId : picked)
            selection.addBuyer(buyerId);
        // Both faults are limited to one request and planted only after the inbox was loaded.
        // Planted earlier, the list fault would be used up by that first load instead of the read
        // that follows the lost answer.
        fixture.backend().injectFault("POST", readAllPath, FakeFault(writeFault).limitedTo(1));
        if (readFails)
            fixture.backend().injectFault(
                "GET", listPath, FakeFault::withStatus(500, R"({"status":500})").limitedTo(1));
        // The inbox load above already asked for the list, so later reads are counted from here.
        const qsizetype pagesBefore = fixture.requestsTo(listPath);
        ReadAllCubit cubit(fixture.get<ReadChatsUseCase>(),
                           fixture.get<GetConversationListUseCase>());
        QList<Effect> toasts;
        connect(&cubit, &CubitBase::effect, this,
                [&](const Effect& effect) { toasts.append(effect); });

        // The call is not awaited here, hence the wait for a final kind. It gets the list as well
        // as the selection, because reading the page again needs the filter and the size of what
        // is shown.
        cubit.readSelection(selection.state(), &buyers);
        QTRY_VERIFY(cubit.state().kind == ReadAllState::success ||
                    cubit.state().kind == ReadAllState::failed);
        // What the read dialog does with a success.
        if (cubit.state().kind == ReadAllState::success)
            buyers.readChats(cubit.state().buyerIds);

        // A 504 is the gateway speaking in place of the server, so the outcome is unknown; the 500
        // in the table is the server's own answer.
        const bool lost = writeFault.status == 504;
        for (const qint64 buyerId : marked) {
            const QJsonObject* held = fixture.backend().world().conversations.find(buyerId);
            // First the server's own record, then the row on screen. They are checked apart
            // because a lost answer can leave the two different.
            QCOMPARE(held->value(QStringLiteral("unread_message_count")).toInt() == 0, storedAfter);
            QCOMPARE(unreadOf(buyerId) == 0, shownAfter);
        }
        // The unread row that was not picked must keep its count, which shows that a mark of some
        // did not turn into a mark of all.
        if (!all)
            QVERIFY(unreadOf(unread.first()) > 0);
        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().lostAnswer, lost);
        // A lost answer names the conversations read, never "all" (an empty list).
        if (kind == ReadAllState::success) {
            QList<qint64> named = cubit.state().buyerIds;
            // An answered mark, or one with picks, names exactly what was picked. After a lost
            // answer to "all", the ids found read are named instead, and the list may hold others
            // besides the marked ones, so only their presence is checked.
            if (!all || !lost)
                QCOMPARE(named, picked);
            else
                for (const qint64 buyerId : marked)
                    QVERIFY(named.contains(buyerId));
        }
        QCOMPARE(toasts.size(), 1);
        // The toast is an error even where the kind is success: the rows could be confirmed, but
        // the answer to the mark itself never came.
        QCOMPARE(toasts.last().kind, Effect::ToastError);
        QCOMPARE(toasts.last().message, lost ? qtTrId("error_outcome_unknown") : serverRefusalText);
        // Only a lost answer reads the page again, with the list's filter from its first row,
        // as many rows as it shows.
        QCOMPARE(fixture.requestsTo(listPath) - pagesBefore, lost ? 1 : 0);
        if (lost) {
            const QUrlQuery page(
                QString::fromUtf8(fixture.backend().requestsTo(listPath).last().query));
            QCOMPARE(page.queryItemValue(QStringLiteral("status")),
                     unreadOnly ? QStringLiteral("unread") : QString());
            QCOMPARE(page.queryItemValue(QStringLiteral("cursor")), QStringLiteral("0"));
            // The page must be at least as large as the list on screen. A smaller one would leave
            // out rows at the end, and those could not be confirmed as read.
            QVERIFY(page.queryItemValue(QStringLiteral("pageSize")).toInt() >= listed.size());
        }
    }

    // The same conversations are marked again while the first mark is under way: only the
    // newer outcome shows, whenever the older answer arrives.
    void newerMarkOfTheSameChatsDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        ReadAllCubit cubit(fixture.get<ReadChatsUseCase>(),
                           fixture.get<GetConversationListUseCase>());
        // The helper gets the call as a lambda so that it can start the same mark itself while
        // another is under way. The 0 means that the replaced request published no state of its
        // own.
        QCOMPARE(fixture.statesFromReplacedRequest(
                     cubit, "POST", readAllPath,
                     [&] {
                         return cubit.readChat(ReadChatParam::fromSelection({1, 2}));
                     }),
                 0);
        // The failure is the newer mark's outcome. It must still be in place at the end, with no
        // later state from the older mark over it.
        QCOMPARE(cubit.state().kind, int(ReadAllState::failed));
    }
};

PELNARI_TEST(SelectionReadAllTest)
#include "test_selection_read_all.moc"
