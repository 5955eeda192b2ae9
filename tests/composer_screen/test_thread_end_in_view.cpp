/*
 * Opens an AI-enabled conversation in the desktop tree, sends a typed reply, then pushes a buyer
 * message over the event stream. Each must become the first message in the thread's state before
 * its row is measured against the list and the suggestion panel. The waits follow the data: flags,
 * buyer list, thread, suggestion card, open stream.
 */
#include "conversation_tree.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "home/home_world.h"
#include "injection/service_locator.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/thread_rows.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 aiBuyer = 90001; // AI on, the buyer wrote last

} // namespace

// The desktop thread keeps its newest messages in view above the AI's suggestions: a reply
// the agent sends and a buyer message that arrives both lie wholly in the visible list.
class ThreadEndInViewTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;

private slots:
    void init() {
        // The world exists before the tree loads, and cleanup drops them in the reverse order.
        m_world = std::make_unique<HomeWorld>();
        SettingsEntity settings;
        settings.enterToSendMessage = true;
        // Set before the tree loads: the test sends its reply with a plain Return.
        di().get<AccountHelper>().setSettings(settings);
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
    }
    void cleanup() {
        m_tree = {};
        m_world.reset();
        // The helper is reached through the service locator after the world is gone, so the
        // setting is taken back by hand.
        di().get<AccountHelper>().setSettings(std::nullopt);
    }

    void newestRowsStayAboveSuggestions() {
        auto* buyers = m_tree.find<BuyersCubit>(u"buyersHolder"_s);
        auto* thread = m_tree.find<MessagesCubit>(u"messagesHolder"_s);
        auto* realtime = m_tree.find<MessageRealtimeCubit>(u"realtimeHolder"_s);
        QObject* flags = m_tree.find(u"featuresFlagHolder"_s);
        QVERIFY(QMetaObject::invokeMethod(flags, "getFeaturesFlag"));
        // The lambda asks again on each poll, because the flag can turn on after the state first
        // becomes valid.
        QTRY_VERIFY(flags->property("state").isValid() && [&] {
            bool have = false;
            QMetaObject::invokeMethod(flags, "haveAiChatAssistant", Q_RETURN_ARG(bool, have));
            return have;
        }());
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(aiBuyer, int(BuyerOngoingEnum::selecting));
        buyers->selectBuyerById(aiBuyer, int(BuyerOngoingEnum::selected));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        QTRY_VERIFY(m_tree.shown(u"aiAssistCard"_s));
        QQuickItem* panel = m_tree.shownItem(u"aiAssistContent"_s);
        QQuickItem* view = m_tree.shownItem(u"messageListView"_s);
        QVERIFY(panel && view);
        // The stream must be open before the push below, which travels over it.
        realtime->connect();
        QTRY_COMPARE(m_world->backend.eventStreams().openCount(), 1);

        const QString reply = u"Baik kak, pesanan kami proses hari ini"_s;
        QVERIFY(m_tree.click(u"composerInput"_s));
        // toLatin1 loses nothing here, as the reply is plain ASCII.
        for (const QChar c : reply)
            QTest::keyClick(m_tree.window(), c.toLatin1());
        QTest::keyClick(m_tree.window(), Qt::Key_Return);
        QTRY_COMPARE(thread->state().messages.first().isSendMessage, MessageEntity::sent);
        QTRY_VERIFY(threadRowWhollyShown(view, reply, panel));

        const QString buyerText = u"Terima kasih kak, ditunggu ya"_s;
        m_world->pushBuyerMessage(aiBuyer, buyerText);
        QTRY_COMPARE(thread->state().messages.first().content, buyerText);
        // The arriving message may reload the suggestions, so the card is awaited again before
        // measuring against its panel.
        QTRY_VERIFY(m_tree.shown(u"aiAssistCard"_s));
        QTRY_VERIFY(threadRowWhollyShown(view, buyerText, panel));
        // Needs no wait of its own: the list has settled on the newer row, and both rows must fit
        // at once.
        QVERIFY(threadRowWhollyShown(view, reply, panel));
        m_tree.screenshot(u"composer_thread_end_ai.png"_s);
    }
};

PELNARI_TEST(ThreadEndInViewTest)
#include "test_thread_end_in_view.moc"
