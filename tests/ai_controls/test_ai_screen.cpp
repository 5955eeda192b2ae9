#include "center_content/center_chat_controller.h"
#include "composer_screen/conversation_tree.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/features_flag/features_flag_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "home/home_world.h"
#include "support/pause_over.h"
#include "support/posted_events.h"
#include "support/received_replies.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Seeded: the AI is on and a template covers the store; the buyer wrote last.
constexpr qint64 aiBuyer = 90001;
constexpr qint64 otherAiBuyer = 90021;
// Seeded: a template covers the store, the AI is off.
constexpr qint64 aiOffBuyer = HomeWorld::seededBuyer;
// Seeded: closed, with a template.
constexpr qint64 closedBuyer = 90005;

// The fake backend's first answer to a buyer's thanks.
const QString firstSuggestion =
    QStringLiteral("Terima kasih sudah menghubungi kami kak, ada yang bisa kami bantu?");

QString assistPath(qint64 buyer) {
    return QStringLiteral("chat/session/%1/ai-chat-assist").arg(buyer);
}
QString settingPath(qint64 buyer) {
    return QStringLiteral("chat/session/%1/ai-chat-setting").arg(buyer);
}

} // namespace

// The AI switch in the desktop conversation header and the AI suggestions above the composer,
// over the fake backend's seeded conversations.
class AIScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;
    BuyersCubit* m_buyers = nullptr;
    AISettingCubit* m_setting = nullptr;

    CenterChatController* controller() const {
        return m_tree.find<QQuickItem>(QStringLiteral("centerChatScreen"))
            ->property("controller")
            .value<CenterChatController*>();
    }
    QString switchLabel() const {
        QQuickItem* label = m_tree.shownItem(QStringLiteral("aiSwitchLabel"));
        return label ? label->property("text").toString() : QString();
    }
    // The texts of the suggestions shown, in order.
    QStringList shownSuggestions() const {
        QStringList texts;
        for (int i = 0;; ++i) {
            QQuickItem* row = m_tree.shownItem(QStringLiteral("aiAssistItem%1").arg(i));
            if (!row)
                return texts;
            texts << row->property("text").toString();
        }
    }
    bool clickIn(const QString& row, const QString& control) const {
        QQuickItem* inRow = m_tree.shownItem(row);
        if (!inRow)
            return false;
        QSet<QObject*> seen;
        auto* target = qobject_cast<QQuickItem*>(QmlTree::findBelow(inRow, control, seen));
        return target && QmlTree::shownUp(target) && m_tree.clickAt(target);
    }
    void select(qint64 buyer) {
        m_buyers->selectBuyerById(buyer, int(BuyerOngoingEnum::selecting));
        m_buyers->selectBuyerById(buyer, int(BuyerOngoingEnum::selected));
    }
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<RecordedRequest> all = m_world->backend.requestsTo(path);
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->method == method)
                return it->bodyJson().object();
        return {};
    }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
        m_buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        m_setting = m_tree.find<AISettingCubit>(QStringLiteral("aiSettingHolder"));
        auto* flags = m_tree.find<FeaturesFlagCubit>(QStringLiteral("featuresFlagHolder"));
        QVERIFY(m_buyers && m_setting && flags);
        flags->getFeaturesFlag();
        QTRY_VERIFY_WITH_TIMEOUT(flags->haveAiChatAssistant(), 20000);
        awaitTask(m_buyers->getConversationList(std::nullopt, true));
    }
    void cleanup() {
        m_tree = {};
        m_world.reset();
        AppTheme::instance().setDark(false);
    }

    // The demo's road: a conversation with the AI on shows the backend's suggestions and the
    // switch to turn it off.
    void suggestionsOfASeededConversation() {
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions().size(), 2, 20000);
        QCOMPARE(shownSuggestions().first(), firstSuggestion);
        QTRY_COMPARE(switchLabel(), QStringLiteral("Nonaktifkan AI"));
        m_tree.screenshot(QStringLiteral("ai_controls_suggestions_light.png"));
        AppTheme::instance().setDark(true);
        m_tree.screenshot(QStringLiteral("ai_controls_suggestions_dark.png"));
    }

    // Sending one sends it trimmed as a reply to this buyer and store and minimises the panel;
    // the floating button opens it again.
    void sendMinimiseReopen() {
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions().size(), 2, 20000);
        const QString reply = QStringLiteral("chat/session/%1/reply").arg(aiBuyer);
        QVERIFY(clickIn(QStringLiteral("aiAssistItem1"), QStringLiteral("aiSuggestionSend")));
        QTRY_COMPARE(m_world->backend.requestsTo(reply).size(), 1);
        QCOMPARE(lastBody("POST", reply).value(QStringLiteral("content")).toString(),
                 QStringLiteral("Baik kak, kami cek dulu ya. Mohon ditunggu sebentar."));
        QTRY_VERIFY(shownSuggestions().isEmpty());
        QVERIFY(!controller()->aiOpen());
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiOfferButton")));
        m_tree.screenshot(QStringLiteral("ai_controls_minimised_light.png"));
        QVERIFY(m_tree.click(QStringLiteral("aiOfferButton")));
        QTRY_COMPARE(shownSuggestions().size(), 2);
        QVERIFY(!m_tree.shown(QStringLiteral("aiOfferButton")));
        // The header's minimise hides it again.
        QVERIFY(m_tree.click(QStringLiteral("aiAssistMinimise")));
        QTRY_VERIFY(shownSuggestions().isEmpty());
        QVERIFY(m_tree.shown(QStringLiteral("aiOfferButton")));
    }

    // Edit puts the text in the composer unchanged and minimises the panel; nothing is sent.
    void editPutsTextInComposer() {
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions().size(), 2, 20000);
        QVERIFY(clickIn(QStringLiteral("aiAssistItem0"), QStringLiteral("aiSuggestionEdit")));
        QTRY_COMPARE(controller()->composerText(), firstSuggestion);
        QVERIFY(shownSuggestions().isEmpty());
        QCOMPARE(m_world->backend.requestsTo(QStringLiteral("chat/session/%1/reply").arg(aiBuyer))
                     .size(),
                 0);
    }

    // A long suggestion folds to four lines and unfolds; markup in it stays text; blanks around
    // it are sent trimmed but edited as they are.
    void longMarkedUpSuggestion() {
        const QString words =
            QStringLiteral("<b>Halo kak</b> ") +
            QString(QStringLiteral("stok ready dan siap kirim hari ini juga ya kak ")).repeated(20);
        const QString body =
            QStringLiteral(R"({"status":200,"data":[{"content":"  %1  "}]})").arg(words.trimmed());
        m_world->backend.injectFault(assistPath(aiBuyer),
                                     FakeFault::withStatus(200, body.toUtf8()));
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions().size(), 1, 20000);
        auto* text = m_tree.shownItem(QStringLiteral("aiSuggestionText"));
        QVERIFY(text);
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(text->property("text").toString().contains(QStringLiteral("<b>Halo kak</b>")));
        QTRY_VERIFY(text->property("truncated").toBool());
        QCOMPARE(text->property("lineCount").toInt(), 4);
        QCOMPARE(m_tree.text(QStringLiteral("aiSuggestionToggle")), QStringLiteral("Selengkapnya"));
        m_tree.screenshot(QStringLiteral("ai_controls_long_light.png"));
        QVERIFY(m_tree.click(QStringLiteral("aiSuggestionToggle")));
        QTRY_VERIFY(text->property("lineCount").toInt() > 4);
        QCOMPARE(m_tree.text(QStringLiteral("aiSuggestionToggle")), QStringLiteral("Sembunyikan"));
        QVERIFY(m_tree.click(QStringLiteral("aiSuggestionToggle")));
        QTRY_COMPARE(text->property("lineCount").toInt(), 4);

        const QString reply = QStringLiteral("chat/session/%1/reply").arg(aiBuyer);
        QVERIFY(clickIn(QStringLiteral("aiAssistItem0"), QStringLiteral("aiSuggestionSend")));
        QTRY_COMPARE(m_world->backend.requestsTo(reply).size(), 1);
        QCOMPARE(lastBody("POST", reply).value(QStringLiteral("content")).toString(),
                 words.trimmed().left(500));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiOfferButton")));
        QVERIFY(m_tree.click(QStringLiteral("aiOfferButton")));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiAssistItem0")));
        QVERIFY(clickIn(QStringLiteral("aiAssistItem0"), QStringLiteral("aiSuggestionEdit")));
        QTRY_COMPARE(controller()->composerText(),
                     QStringLiteral("  %1  ").arg(words.trimmed()).left(500));
    }

    // Off: the change is saved and the panel names who switched it off and when; on again.
    void switchOffAndOn() {
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(switchLabel(), QStringLiteral("Nonaktifkan AI"), 20000);
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiSwitchFrame")));
        QVERIFY(m_tree.click(QStringLiteral("aiSwitchFrame")));
        QTRY_COMPARE(lastBody("PUT", settingPath(aiBuyer)), QJsonObject({{"active", false}}));
        QTRY_COMPARE(switchLabel(), QStringLiteral("Aktifkan AI"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiDisabledNote")));
        const QString note =
            m_tree.shownItem(QStringLiteral("aiDisabledNote"))->property("text").toString();
        QVERIFY2(note.startsWith(QStringLiteral("AI dinonaktifkan oleh Dewi Lestari pada ")),
                 qPrintable(note));
        QVERIFY2(note.endsWith(QLatin1Char('.')) && note.size() > 45, qPrintable(note));
        QVERIFY(shownSuggestions().isEmpty());
        m_tree.screenshot(QStringLiteral("ai_controls_disabled_light.png"));
        AppTheme::instance().setDark(true);
        m_tree.screenshot(QStringLiteral("ai_controls_disabled_dark.png"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiSwitchFrame")));
        QVERIFY(m_tree.click(QStringLiteral("aiSwitchFrame")));
        QTRY_COMPARE(lastBody("PUT", settingPath(aiBuyer)), QJsonObject({{"active", true}}));
        QTRY_COMPARE(switchLabel(), QStringLiteral("Nonaktifkan AI"));
        QTRY_VERIFY(!m_tree.shown(QStringLiteral("aiDisabledNote")));
    }

    // A refused change flips the switch back and says why.
    void refusedChangeReverts() {
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(switchLabel(), QStringLiteral("Nonaktifkan AI"), 20000);
        m_world->backend.injectFault(
            "PUT", QStringLiteral("chat/session/{buyerId}/ai-chat-setting"),
            FakeFault::withStatus(500, R"({"status":500,"message":"AI sedang sibuk"})"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("aiSwitchFrame")));
        QVERIFY(m_tree.click(QStringLiteral("aiSwitchFrame")));
        QTRY_VERIFY(m_setting->state().failed());
        QCOMPARE(switchLabel(), QStringLiteral("Nonaktifkan AI"));
        QTRY_COMPARE(m_tree.text(QStringLiteral("toastText")), QStringLiteral("AI sedang sibuk"));
        QCOMPARE(shownSuggestions().size(), 2);
    }

    // Without "is_ai_active" the switch reads on and turns it off; the panel shows nothing.
    void absentActiveReadsOnForTheSwitchOnly() {
        m_world->backend.injectFault(
            "GET", QStringLiteral("chat/session/{buyerId}/ai-chat-setting"),
            FakeFault::withStatus(200, R"({"status":200,"data":{"template":true}})"));
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(switchLabel(), QStringLiteral("Nonaktifkan AI"), 20000);
        auto* assist = m_tree.find<AIAssistCubit>(QStringLiteral("aiAssistHolder"));
        QTRY_VERIFY(assist->state().hasData() && !assist->state().suggestions.isEmpty());
        QVERIFY(shownSuggestions().isEmpty());
        QVERIFY(!m_tree.shown(QStringLiteral("aiDisabledNote")));
        QVERIFY(m_tree.click(QStringLiteral("aiSwitchFrame")));
        QTRY_COMPARE(lastBody("PUT", settingPath(aiBuyer)), QJsonObject({{"active", false}}));
    }

    // No switch on a closed conversation; with the AI off and nobody named, no note either.
    void closedAndOffConversations() {
        select(closedBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->closed(), 20000);
        QVERIFY(!m_tree.shown(QStringLiteral("aiSwitchFrame")));
        select(aiOffBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(switchLabel(), QStringLiteral("Aktifkan AI"), 20000);
        QVERIFY(!m_tree.shown(QStringLiteral("aiDisabledNote")));
        QVERIFY(shownSuggestions().isEmpty());
    }

    // A failed fetch shows the failure and Reload, which asks again for this buyer.
    void failureAndReload() {
        m_world->backend.injectFault(
            "GET", QStringLiteral("chat/session/{buyerId}/ai-chat-assist"),
            FakeFault::withStatus(500, R"({"status":500,"message":"Saran belum siap"})")
                .limitedTo(1));
        select(aiBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(m_tree.shown(QStringLiteral("aiAssistReload")), 20000);
        QCOMPARE(m_tree.text(QStringLiteral("aiAssistFailureText")),
                 QStringLiteral("Saran belum siap"));
        m_tree.screenshot(QStringLiteral("ai_controls_failed_light.png"));
        const qsizetype asked = m_world->backend.requestsTo(assistPath(aiBuyer)).size();
        QVERIFY(m_tree.click(QStringLiteral("aiAssistReload")));
        QTRY_COMPARE(shownSuggestions().size(), 2);
        QCOMPARE(m_world->backend.requestsTo(assistPath(aiBuyer)).size(), asked + 1);
    }

    // While the suggestions are being written the pill stands in the button's place, and it
    // goes once they arrive.
    void writingPillWhileAsking() {
        m_world->backend.injectFault(assistPath(aiBuyer), FakeFault::hanging());
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(m_world->backend.heldRequestCount(), 1, 20000);
        QTRY_VERIFY(m_tree.shownItem(QStringLiteral("chatAssistLoading")));
        QCOMPARE(m_tree.text(QStringLiteral("chatAssistLoadingText")),
                 QStringLiteral("Sedang menulis saran..."));
        m_tree.screenshot(QStringLiteral("ai_controls_writing_light.png"));
        AppTheme::instance().setDark(true);
        m_tree.screenshot(QStringLiteral("ai_controls_writing_dark.png"));
        m_world->backend.releaseHeldRequests();
        QTRY_VERIFY_WITH_TIMEOUT(!m_tree.shownItem(QStringLiteral("chatAssistLoading")), 20000);
    }

    // Suggestions asked for one conversation never show in the next one.
    void lateSuggestionsStayWithTheirConversation() {
        m_world->backend.injectFault(assistPath(aiBuyer), FakeFault::hanging());
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(m_world->backend.heldRequestCount(), 1, 20000);
        m_world->backend.injectFault(
            assistPath(otherAiBuyer),
            FakeFault::withStatus(200, R"({"status":200,"data":[{"content":"Untuk Siti"}]})"));
        select(otherAiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions(), QStringList{QStringLiteral("Untuk Siti")},
                                  20000);
        const ReceivedReplies replies;
        m_world->backend.releaseHeldRequests();
        QCOMPARE(m_world->backend.heldRequestCount(), 0);
        // The older answer, once it has come, is dropped.
        QTRY_COMPARE(replies.to(assistPath(aiBuyer)), 1);
        QVERIFY(postedEventsDelivered());
        QCOMPARE(shownSuggestions(), QStringList{QStringLiteral("Untuk Siti")});
    }

    // A buyer message starts the reload of its conversation's suggestions; choosing another
    // conversation before it runs leaves the new one with its own suggestions only.
    void switchDuringTheReloadTimer() {
        auto* realtime = m_tree.find<MessageRealtimeCubit>(QStringLiteral("realtimeHolder"));
        QVERIFY(realtime);
        select(aiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions().size(), 2, 20000);
        realtime->connect();
        QTRY_COMPARE(m_world->backend.eventStreams().openCount(), 1);
        const qsizetype asked = m_world->backend.requestsTo(assistPath(aiBuyer)).size();
        m_world->backend.injectFault(
            assistPath(otherAiBuyer),
            FakeFault::withStatus(200, R"({"status":200,"data":[{"content":"Untuk Siti"}]})"));
        m_world->pushBuyerMessage(aiBuyer, QStringLiteral("Kak, stok masih ready?"));
        // The message that starts the reload has come; its delay has only begun.
        QTRY_COMPARE(realtime->state().message.content, QStringLiteral("Kak, stok masih ready?"));
        select(otherAiBuyer);
        QTRY_COMPARE_WITH_TIMEOUT(shownSuggestions(), QStringList{QStringLiteral("Untuk Siti")},
                                  20000);
        // Once the reload's pause is over, the old conversation has not been asked again: a
        // reload would have started by loading.
        auto* assist = m_tree.find<AIAssistCubit>(QStringLiteral("aiAssistHolder"));
        QSignalSpy changes(assist, &CubitBase::stateChanged);
        QVERIFY(pauseOver(CenterChatController::aiReloadDelay));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(m_world->backend.requestsTo(assistPath(aiBuyer)).size(), asked);
        QCOMPARE(shownSuggestions(), QStringList{QStringLiteral("Untuk Siti")});
    }
};

PELNARI_TEST(AIScreenTest)
#include "test_ai_screen.moc"
