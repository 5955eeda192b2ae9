/*
 * Loads a phone-sized QML window over a HomeWorld and checks the AI switch in the header and the
 * suggestion panels as they appear on screen. Before each test, init builds the world, loads the
 * window, fetches the conversation list, selects one buyer and waits for that buyer's setting and
 * suggestions. The tests then act through clicks and look at shown items and recorded requests.
 * The QML and the C++ meet through objectName strings, so a name changed on one side must be
 * changed on the other.
 */
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "home/home_world.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/qml_tree.h"

#include "qml_plugin_imports.h"

#include <QJsonObject>
#include <QTest>

namespace {

// The QML text below repeats this number as the buyerId of ownPanel. The two must stay equal, or
// that panel would belong to a buyer the holders do not serve.
constexpr qint64 phoneAiBuyer = 90001;

// The phone header and two suggestion panels, one for the open conversation and one for
// another, over the shared AI holders, in a window narrower than 600 px.
struct PhonePartsTree : QmlTree {
    static PhonePartsTree load() {
        const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Home
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    BuyersCubit { objectName: "buyersHolder" }
    AISettingCubit { objectName: "aiSettingHolder" }
    AIAssistCubit { objectName: "aiAssistHolder" }
    // What the header reaches, as the chat page and the frame declare it.
    AttachmentPinnedCubit { objectName: "attachmentPinnedHolder" }
    TagsCubit { objectName: "tagsHolder" }
    TagActionCubit { objectName: "tagActionHolder" }
    SetAssignCubit { objectName: "setAssignHolder" }
    CloseChatCubit { objectName: "closeChatHolder" }
    SyncBuyerCubit { objectName: "syncBuyerHolder" }
    MonitorSyncCubit { objectName: "monitorSyncHolder" }
    MonitorSyncBuyerCubit { objectName: "monitorSyncBuyerHolder" }
    BuyerListDriver { id: listDriver; objectName: "buyerListDriver" }
    EffectToasts { target: listDriver }
    Column {
        anchors.fill: parent
        spacing: 8
        ChatDetailHeader { width: parent.width; barHeight: Scaled.h(52) }
        Item { width: 1; height: 200 }
        AIAssistContent { objectName: "otherPanel"; width: parent.width; buyerId: 90021 }
        AIAssistContent { objectName: "ownPanel"; width: parent.width; buyerId: 90001 }
    }
    CustomToastHost { anchors.fill: parent }
}
)");
        PhonePartsTree tree;
        // The width of 500 is what puts the header in its phone form. At 600 or more the chip test
        // would meet a different layout.
        loadInto(tree, qml, QStringLiteral("qrc:/ai_controls_test/PhoneParts.qml"), 500, 760);
        return tree;
    }
};

} // namespace

// On a phone the header's AI switch is the short chip, and a panel shows only the
// suggestions of the buyer it was made for.
class AIPhonePartsTest : public QObject {
    Q_OBJECT
private:
    // Declared before the tree so that it is destroyed after it, the same order cleanup uses.
    std::unique_ptr<HomeWorld> m_world;
    PhonePartsTree m_tree;

    // Searches below the given panel instead of the whole window, because both panels name their
    // rows alike and a wider search could find the other one's. The first row stands for the list:
    // if it is missing or not shown, the answer is false.
    bool panelShows(const QString& panel) const {
        QQuickItem* item = m_tree.item(panel);
        QSet<QObject*> seen;
        auto* first = qobject_cast<QQuickItem*>(
            QmlTree::findBelow(item, QStringLiteral("aiAssistItem0"), seen));
        return first && QmlTree::shownUp(first);
    }

private slots:
    // A failed QVERIFY leaves init early, so the later lines can rely on the window and the three
    // holders being there.
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = PhonePartsTree::load();
        QVERIFY(m_tree.window());
        auto* buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        auto* setting = m_tree.find<AISettingCubit>(QStringLiteral("aiSettingHolder"));
        auto* assist = m_tree.find<AIAssistCubit>(QStringLiteral("aiAssistHolder"));
        QVERIFY(buyers && setting && assist);
        // Awaited so that the list has been fetched before a buyer is picked from it.
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(phoneAiBuyer, int(BuyerOngoingEnum::selected));
        // Both holders are told the current buyer before their fetches start, and both fetches are
        // awaited, so each test begins with the answers already in.
        setting->setCurrentBuyerId(phoneAiBuyer);
        assist->setCurrentBuyerId(phoneAiBuyer);
        awaitTask(setting->getAIChatSetting(phoneAiBuyer));
        awaitTask(assist->getAIChatAssist(phoneAiBuyer));
    }
    void cleanup() {
        // The window goes first, while the world it was loaded over still exists.
        m_tree = {};
        m_world.reset();
    }

    void chipSwitchesOff() {
        QTRY_VERIFY(m_tree.shown(QStringLiteral("headerPhoneAiSwitch")));
        // The desktop switch must be hidden as well, since showing both would also satisfy the
        // check above.
        QVERIFY(!m_tree.shown(QStringLiteral("headerAiSwitch")));
        QTRY_COMPARE(m_tree.shownItem(QStringLiteral("aiSwitchLabel"))->property("text"),
                     QStringLiteral("Nonaktifkan"));
        m_tree.screenshot(QStringLiteral("ai_controls_phone_light.png"));
        QVERIFY(m_tree.clickAt(m_tree.shownItem(QStringLiteral("aiSwitchFrame"))));
        const QString path = QStringLiteral("chat/session/%1/ai-chat-setting").arg(phoneAiBuyer);
        // The setting was fetched from this same path in init, so a last request exists from the
        // start. The retry waits until the newest one carries the change.
        QTRY_COMPARE(m_world->backend.requestsTo(path).last().bodyJson().object(),
                     QJsonObject({{"active", false}}));
        // The label names what the next tap does, so switching off turns "Nonaktifkan" into
        // "Aktifkan".
        QTRY_COMPARE(m_tree.shownItem(QStringLiteral("aiSwitchLabel"))->property("text"),
                     QStringLiteral("Aktifkan"));
    }

    // The holders serve 90001: the panel made for 90021 stays empty.
    void panelShowsOnlyItsOwnBuyer() {
        // Waiting for the own panel first gives the next check its meaning: before any suggestion
        // is drawn, the other panel would look empty anyway.
        QTRY_VERIFY(panelShows(QStringLiteral("ownPanel")));
        QVERIFY(!panelShows(QStringLiteral("otherPanel")));
        // An empty panel must also fold to no height, not just hide its rows, so that it leaves no
        // blank box in the column.
        QCOMPARE(m_tree.item(QStringLiteral("otherPanel"))->height(), 0.0);
    }
};

PELNARI_TEST(AIPhonePartsTest)
#include "test_ai_phone_parts.moc"
