#include "center_content/center_chat_controller.h"
#include "conversation_tree.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "home/home_world.h"
#include "injection/service_locator.h"
#include "streaming/event_streams.h"
#include "support/appear_limit.h"
#include "support/manual_clock.h"
#include "support/posted_events.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A seeded conversation with AI replies on and a store that has an assistant.
constexpr qint64 realtimeAiBuyer = 90001;

} // namespace

// Buyer messages of the open conversation over the real event stream: into the thread, a read
// mark and a pinned refresh each, and one AI suggestion request 500 ms after the last.
class ConversationRealtimeTest : public QObject {
    Q_OBJECT
private:
    // Outlives every tree: a test may give it to the column's controller.
    ManualClock m_clock;
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;

    int count(const QString& path) const {
        return int(m_world->backend.requestsTo(path.arg(realtimeAiBuyer)).size());
    }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
    }
    void cleanup() {
        m_tree = {};
        m_world.reset();
    }

    void buyerBurst() {
        const QString suggestions = QStringLiteral("chat/session/%1/ai-chat-assist");
        const QString read = QStringLiteral("chat/session/%1/read_message");
        auto* buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        auto* thread = m_tree.find<MessagesCubit>(QStringLiteral("messagesHolder"));
        auto* realtime = m_tree.find<MessageRealtimeCubit>(QStringLiteral("realtimeHolder"));
        QObject* flags = m_tree.find(QStringLiteral("featuresFlagHolder"));
        const auto aiAssistantOn = [flags] {
            bool have = false;
            QMetaObject::invokeMethod(flags, "haveAiChatAssistant", Q_RETURN_ARG(bool, have));
            return have;
        };
        QVERIFY(QMetaObject::invokeMethod(flags, "getFeaturesFlag"));
        QTRY_VERIFY_WITH_TIMEOUT(flags->property("state").isValid() && aiAssistantOn(),
                                 appearLimitMs);
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(realtimeAiBuyer, int(BuyerOngoingEnum::selecting));
        buyers->selectBuyerById(realtimeAiBuyer, int(BuyerOngoingEnum::selected));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded,
                                  appearLimitMs);
        // The last message is the buyer's: the suggestions were asked once on opening.
        QTRY_COMPARE_WITH_TIMEOUT(count(suggestions), 1, appearLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_world->backend
                    .requestsTo(
                        QStringLiteral("chat/session/%1/ai-chat-setting").arg(realtimeAiBuyer))
                    .size() >= 1,
            appearLimitMs);
        // Buyer messages ask for suggestions only once the AI setting is known to be on.
        auto* setting = m_tree.find<AISettingCubit>(QStringLiteral("aiSettingHolder"));
        QTRY_VERIFY_WITH_TIMEOUT(setting->state().isAiActive() && setting->state().hasTemplate(),
                                 appearLimitMs);

        realtime->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_world->backend.eventStreams().openCount(), 1, appearLimitMs);
        auto* assist = m_tree.find<AIAssistCubit>(QStringLiteral("aiAssistHolder"));
        QTRY_VERIFY_WITH_TIMEOUT(assist->state().hasData(), appearLimitMs);
        // The reload's pause runs on the test's clock from here: a busy machine may deliver the
        // burst slowly, but the messages still come within the pause of each other.
        m_tree.controller()->setClock(m_clock);
        const std::vector<Clock::Duration> onePause{CenterChatController::aiReloadDelay};
        const int readBefore = count(read);
        for (int i = 0; i < 3; ++i) {
            m_world->pushBuyerMessage(realtimeAiBuyer,
                                      QStringLiteral("Kak, cek pesanan %1").arg(i));
            // Read once the column took the message, which started the pause again.
            QTRY_COMPARE_WITH_TIMEOUT(count(read), readBefore + i + 1, appearLimitMs);
            QCOMPARE(m_clock.pendingDelays(), onePause);
            m_clock.advance(CenterChatController::aiReloadDelay - 1ms);
            QVERIFY(assist->state().hasData());
        }
        QTRY_VERIFY_WITH_TIMEOUT(thread->state().messages.first().content ==
                                     QStringLiteral("Kak, cek pesanan 2"),
                                 appearLimitMs);
        QCOMPARE(count(suggestions), 1);
        // A whole pause after the last message the suggestions are asked once more.
        m_clock.advance(1ms);
        QVERIFY(assist->state().loading());
        QTRY_COMPARE_WITH_TIMEOUT(count(suggestions), 2, appearLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(assist->state().hasData(), appearLimitMs);
        // No second reload waits: another pause leaves the suggestions as they are.
        QVERIFY(m_clock.pendingDelays().empty());
        QSignalSpy changes(assist, &CubitBase::stateChanged);
        m_clock.advance(CenterChatController::aiReloadDelay);
        QVERIFY(postedEventsDelivered());
        QCOMPARE(changes.size(), 0);
        QCOMPARE(count(suggestions), 2);
    }

    // The flags re-emit when only the user changes (a sign-out clears him): the open conversation
    // asks its AI setting and suggestions again only when the AI flag itself turns.
    void userChangeAsksNoAiAgain() {
        auto* buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        auto* setting = m_tree.find<AISettingCubit>(QStringLiteral("aiSettingHolder"));
        QObject* flags = m_tree.find(QStringLiteral("featuresFlagHolder"));
        QVERIFY(QMetaObject::invokeMethod(flags, "getFeaturesFlag"));
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(realtimeAiBuyer, int(BuyerOngoingEnum::selecting));
        buyers->selectBuyerById(realtimeAiBuyer, int(BuyerOngoingEnum::selected));
        QTRY_VERIFY_WITH_TIMEOUT(setting->state().loaded(), 20000);
        const QString settingPath = QStringLiteral("chat/session/%1/ai-chat-setting");
        const int asked = count(settingPath);

        AccountHelper& account = di().get<AccountHelper>();
        const std::optional<UserEntity> user = account.user();
        account.setUser(std::nullopt);
        // A new ask would show at once: the setting goes back to loading before it sends.
        QVERIFY(setting->state().loaded());
        account.setUser(user);
        QVERIFY(setting->state().loaded());
        QCOMPARE(count(settingPath), asked);
    }

    // A message the stream delivers again (a replay, around a block that is not UTF-8) adds
    // one to its conversation's unread count, once; the stream stays on its connection.
    void replayedBuyerMessageCountsOnce() {
        constexpr qint64 otherBuyer = 90002;
        auto* buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        auto* realtime = m_tree.find<MessageRealtimeCubit>(QStringLiteral("realtimeHolder"));
        awaitTask(buyers->getConversationList(std::nullopt, true));
        const auto row = [&]() -> ConversationEntity {
            for (const ConversationEntity& conversation : buyers->state().buyers)
                if (conversation.buyerId == otherBuyer)
                    return conversation;
            return {};
        };
        QCOMPARE(row().buyerId, otherBuyer);
        const qint64 before = row().unreadMessageCount.value_or(0);
        realtime->connect();
        QTRY_COMPARE(m_world->backend.eventStreams().openCount(), 1);

        const QJsonObject sent = m_world->pushBuyerMessage(otherBuyer, QStringLiteral("Halo kak"));
        QTRY_COMPARE_WITH_TIMEOUT(row().unreadMessageCount.value_or(0), before + 1, 20000);
        const QByteArray replay = EventStreams::messageEvent(sent.value(QStringLiteral("data"))
                                                                 .toObject()
                                                                 .value(QStringLiteral("event"))
                                                                 .toObject());
        m_world->backend.eventStreams().pushRaw(replay + "data: \xC3(\n\n" + replay);
        m_world->pushBuyerMessage(otherBuyer, QStringLiteral("Masih ada kak?"));
        QTRY_COMPARE_WITH_TIMEOUT(row().lastMessage, QStringLiteral("Masih ada kak?"), 20000);
        QCOMPARE(row().unreadMessageCount.value_or(0), before + 2);
        QCOMPARE(m_world->streamRequests(), 1);
    }
};

PELNARI_TEST(ConversationRealtimeTest)
#include "test_conversation_realtime.moc"
