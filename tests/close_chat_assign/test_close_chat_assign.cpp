#include "cubits/close_chat/close_chat_cubit.h"
#include "cubits/set_assign/set_assign_cubit.h"
#include "feature/domain/usecases/buyer/update_buyer_tag_use_case.h"
#include "feature/domain/usecases/chat/change_status_chat_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString closePattern = QStringLiteral("chat/session/{buyerId}/status");
const QString assignPattern = QStringLiteral("buyer/{buyerId}/set-tag");

} // namespace

class CloseChatAssignTest : public QObject {
    Q_OBJECT

private slots:
    void closeChat_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("isClosed");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<bool>("inventedId");
        QTest::addColumn<int>("kind");
        // "{name}" stands for the buyer's name.
        QTest::addColumn<QString>("message");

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
        QTest::newRow("server, no text")
            << "en" << true << ActionReply::refusedNoText << false << failed << "failed";
        QTest::newRow("unreadable, en") << "en" << true << ActionReply::unreadable << false
                                        << failed << "Failed Solved chat with {name}?";
        QTest::newRow("unreadable, id") << "id" << false << ActionReply::unreadable << false
                                        << failed << "Gagal Dimulai chat dengan {name}?";
        QTest::newRow("unreadable, no screen")
            << "" << true << ActionReply::unreadable << false << failed << "failed";
        QTest::newRow("invented id") << "en" << true << ActionReply::served << true << failed
                                     << "Failed Solved chat with {name}?";
    }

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
        const qint64 buyerId = inventedId ? -1 : row.value(QStringLiteral("buyer_id")).toInteger();
        const QString name = row.value(QStringLiteral("buyer_name")).toString();
        CloseChatCubit cubit(fixture.get<ChangeStatusChatUseCase>());
        QList<CloseChatState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.setStatusCloseChat(buyerId, name, isClosed));

        QCOMPARE(states.size(), 2);
        // The loading state names the row, so a list can show progress on it.
        QCOMPARE(states.first().kind, int(CloseChatState::loading));
        QCOMPARE(states.first().buyerId, buyerId);
        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().message, QString(message).replace(QStringLiteral("{name}"), name));
        QCOMPARE(fixture.requestsTo(QStringLiteral("chat/session/%1/status").arg(buyerId)),
                 inventedId ? 0 : 1);
        if (kind == CloseChatState::success) {
            QCOMPARE(cubit.state().response->buyerId, buyerId);
            QCOMPARE(cubit.state().response->isClosed, isClosed);
            QCOMPARE(cubit.state().response->closedBy.has_value(), isClosed);
        }
    }

    // A page may close or destroy its holder while a request runs: the late answer reaches no
    // one.
    void answerAfterTheHolderWent() {
        InboxActionFixture fixture;
        fixture.backend().injectFault("POST", closePattern, FakeFault::hanging());
        const QJsonObject row = fixture.conversation();
        const qint64 buyerId = row.value(QStringLiteral("buyer_id")).toInteger();
        auto closed = std::make_unique<CloseChatCubit>(fixture.get<ChangeStatusChatUseCase>());
        auto destroyed = std::make_unique<CloseChatCubit>(fixture.get<ChangeStatusChatUseCase>());
        QCoro::Task<> first = closed->setStatusCloseChat(buyerId, QStringLiteral("A"), true);
        QCoro::Task<> second = destroyed->setStatusCloseChat(buyerId, QStringLiteral("B"), true);
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 2);

        QSignalSpy published(closed.get(), &CubitBase::stateChanged);
        closed->close();
        destroyed.reset();
        fixture.backend().clearFaults();
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(first));
        awaitTask(std::move(second));

        QCOMPARE(published.size(), 0);
        QCOMPARE(closed->state().kind, int(CloseChatState::loading));
    }

    // The agent reopens a conversation while closing it is still under way: only the newer
    // outcome shows, whenever the older answer arrives.
    void newerChangeOfTheSameBuyerDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        fixture.backend().injectFault("POST", closePattern, FakeFault::hanging().limitedTo(1));
        const QJsonObject row = fixture.conversation();
        const qint64 buyerId = row.value(QStringLiteral("buyer_id")).toInteger();
        CloseChatCubit cubit(fixture.get<ChangeStatusChatUseCase>());
        QCoro::Task<> older = cubit.setStatusCloseChat(buyerId, QStringLiteral("A"), true);
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        awaitTask(cubit.setStatusCloseChat(buyerId, QStringLiteral("A"), false));
        QCOMPARE(cubit.state().kind, int(CloseChatState::success));
        QCOMPARE(cubit.state().response->isClosed, false);

        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        fixture.backend().releaseHeldRequests();
        awaitTask(std::move(older));
        QCOMPARE(published.size(), 0);
        QCOMPARE(cubit.state().response->isClosed, false);
    }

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
        QTest::newRow("invented id")
            << "id" << false << true << ActionReply::served << true << failed << "Penugasan gagal";
    }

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
        const qint64 tagId = fixture.backend()
                                 .world()
                                 .tags.rows()
                                 .last()
                                 .value(QStringLiteral("tag_id"))
                                 .toInteger();
        const std::optional<qint64> tag = withTag ? std::optional(tagId) : std::nullopt;
        SetAssignCubit cubit(fixture.get<UpdateBuyerTagUseCase>());

        awaitTask(cubit.updateTag(buyerId, 101, std::nullopt, isTagChange, tag));

        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().message, message);
        QCOMPARE(cubit.state().buyerId, buyerId);
        QCOMPARE(cubit.state().isTagChange, isTagChange);
        const QString path = QStringLiteral("buyer/%1/set-tag").arg(buyerId);
        QCOMPARE(fixture.requestsTo(path), inventedId ? 0 : 1);
        if (inventedId)
            return;
        // Every request carries all three values; the ones not changed as they were given.
        const QJsonObject body = fixture.lastBody(path);
        QCOMPARE(body.value(QStringLiteral("tag")), withTag ? QJsonValue(tagId) : QJsonValue());
        QCOMPARE(body.value(QStringLiteral("agent_id")), QJsonValue(101));
        QVERIFY(body.contains(QStringLiteral("group_id")));
        QVERIFY(body.value(QStringLiteral("group_id")).isNull());
        if (kind != SetAssignState::success)
            return;
        const TagResponseEntity& saved = *cubit.state().response;
        QCOMPARE(saved.agentId, std::optional<qint64>(101));
        QCOMPARE(saved.groupId, std::nullopt);
        QCOMPARE(saved.tagBuyer ? saved.tagBuyer->tagId : std::nullopt, tag);
    }

    // The agent assigns a conversation again while the first save is under way: only the newer
    // outcome shows, whenever the older answer arrives.
    void newerAssignmentOfTheSameBuyerDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        const qint64 buyerId =
            fixture.conversation(1).value(QStringLiteral("buyer_id")).toInteger();
        SetAssignCubit cubit(fixture.get<UpdateBuyerTagUseCase>());
        QCOMPARE(
            fixture.statesFromReplacedRequest(
                cubit, "POST", assignPattern,
                [&] { return cubit.updateTag(buyerId, 101, std::nullopt, false, std::nullopt); }),
            0);
        QCOMPARE(cubit.state().message, serverRefusalText);
    }
};

PELNARI_TEST(CloseChatAssignTest)
#include "test_close_chat_assign.moc"
