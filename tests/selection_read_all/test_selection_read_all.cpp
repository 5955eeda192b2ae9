#include "cubits/chat_action/chat_action_cubit.h"
#include "cubits/read_all/read_all_cubit.h"
#include "cubits/selection_buyer/selection_buyer_cubit.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString readAllPath = QStringLiteral("chat/session/read_all");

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
        QCOMPARE(published.size(), 3);
        QCOMPARE(selection.state().buyerIds, (QList<qint64>{7, 3}));
        QVERIFY(selection.state().isSelected(3));

        selection.removeBuyer(42);
        QCOMPARE(published.size(), 3);
        selection.removeBuyer(7);
        QCOMPARE(selection.state().buyerIds, QList<qint64>{3});

        // Starting again empties the picks; ending leaves no selection mode.
        selection.setType(BuyerSelectionTypeEnum::readChat);
        QVERIFY(selection.state().buyerIds.isEmpty());
        QVERIFY(selection.state().selecting());
        selection.addBuyer(5);
        selection.setType(std::nullopt);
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
        QCOMPARE(kinds, (QList<int>{ChatActionState::loading, ChatActionState::changed,
                                    ChatActionState::loading, ChatActionState::changed}));

        ViewItemEntity view;
        view.viewId = 4;
        action.changeChatAction(ChatActionEnum::addView, view);
        QCOMPARE(action.state().editingView, view);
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
        QTest::newRow("no screen") << "" << three << ActionReply::served << ok << "success" << true;
        QTest::newRow("server text")
            << "en" << three << ActionReply::refusedWithText << failed << serverRefusalText << true;
        QTest::newRow("server, no text, en")
            << "en" << three << ActionReply::refusedNoText << failed << "Read chat failed" << true;
        QTest::newRow("unreadable, id")
            << "id" << three << ActionReply::unreadable << failed << "Gagal membaca chat" << true;
        QTest::newRow("unreadable, no screen")
            << "" << three << ActionReply::unreadable << failed << "failed" << true;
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
        ReadAllCubit cubit(fixture.get<ReadChatsUseCase>());
        QList<int> kinds;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { kinds.append(cubit.state().kind); });

        awaitTask(cubit.readChat(ReadChatParam::fromSelection(picked)));

        QCOMPARE(kinds, (QList<int>{ReadAllState::loading, kind}));
        QCOMPARE(cubit.state().message, message);
        QCOMPARE(cubit.state().buyerIds, kind == ReadAllState::success ? picked : QList<qint64>{});
        QCOMPARE(fixture.requestsTo(readAllPath), sent ? 1 : 0);
        if (sent) {
            const QJsonObject body = fixture.lastBody(readAllPath);
            QCOMPARE(idsOf(body.value(QStringLiteral("buyer_ids")).toArray()), picked);
            QCOMPARE(body.value(QStringLiteral("type")).toString(),
                     picked.isEmpty() ? QStringLiteral("bulk") : QStringLiteral("selected"));
        }
    }

    // The same conversations are marked again while the first mark is under way: only the
    // newer outcome shows, whenever the older answer arrives.
    void newerMarkOfTheSameChatsDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        ReadAllCubit cubit(fixture.get<ReadChatsUseCase>());
        QCOMPARE(fixture.statesFromReplacedRequest(
                     cubit, "POST", readAllPath,
                     [&] {
                         return cubit.readChat(ReadChatParam::fromSelection({1, 2}));
                     }),
                 0);
        QCOMPARE(cubit.state().kind, int(ReadAllState::failed));
    }
};

PELNARI_TEST(SelectionReadAllTest)
#include "test_selection_read_all.moc"
