#include "center_content/center_chat_controller.h"
#include "conversation_tree.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "home/home_world.h"
#include "support/pause_over.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QSignalSpy>
#include <QTest>

// The desktop shortcut picker on the seeded quick replies: "/" opens it without its header,
// the keyboard walks its rows from the composer, Enter puts the reply into the composer.
class ShortcutPickerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;
    ShortcutsCubit* m_shortcuts = nullptr;

    CenterChatController* controller() const {
        return m_tree.find<QQuickItem>(QStringLiteral("centerChatScreen"))
            ->property("controller")
            .value<CenterChatController*>();
    }
    QQuickItem* row(int index) const {
        return m_tree.shownItem(QStringLiteral("shortcutRow%1").arg(index));
    }
    int focusedRow() const {
        for (int i = 0; i < int(m_shortcuts->state().shortcuts.size()); ++i)
            if (QQuickItem* item = m_tree.find<QQuickItem>(QStringLiteral("shortcutRow%1").arg(i));
                item && item->hasActiveFocus())
                return i;
        return -1;
    }
    void key(Qt::Key key) { QTest::keyClick(m_tree.window(), key); }
    bool loaded() const {
        return m_shortcuts->state().hasData() && !m_shortcuts->state().shortcuts.isEmpty();
    }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
        auto* buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        auto* thread = m_tree.find<MessagesCubit>(QStringLiteral("messagesHolder"));
        m_shortcuts = m_tree.find<ShortcutsCubit>(QStringLiteral("shortcutsHolder"));
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        QVERIFY(m_tree.click(QStringLiteral("composerInput")));
    }
    void cleanup() {
        m_tree = {};
        m_world.reset();
    }

    void keyboardWalkAndPick() {
        QTest::keyClick(m_tree.window(), '/');
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutMenuTablet")));
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutHeader")));
        QTRY_VERIFY(loaded());
        const QList<ShortcutEntity> shortcuts = m_shortcuts->state().shortcuts;
        const int last = int(shortcuts.size()) - 1;
        QVERIFY(last >= 2);
        QTRY_VERIFY(row(0));

        // Down from the composer enters the list at the first row.
        key(Qt::Key_Down);
        QTRY_COMPARE(focusedRow(), 0);
        key(Qt::Key_Up);
        QCOMPARE(focusedRow(), 0);
        key(Qt::Key_Down);
        QCOMPARE(focusedRow(), 1);
        // Letters stop at the row: the composer keeps its "/".
        key(Qt::Key_X);
        QCOMPARE(controller()->composerText(), QStringLiteral("/"));
        for (int i = 0; i < last + 3; ++i)
            key(Qt::Key_Down);
        QCOMPARE(focusedRow(), last);
        m_tree.screenshot(QStringLiteral("shortcut_picker.png"));

        key(Qt::Key_Return);
        QTRY_VERIFY(!m_tree.shown(QStringLiteral("shortcutMenuTablet")));
        QCOMPARE(controller()->composerText(), shortcuts.at(last).content.trimmed());
    }

    // After a new load, Down from the composer enters the list at its first row again.
    void newLoadStartsAtTheTop() {
        QTest::keyClick(m_tree.window(), '/');
        QTRY_VERIFY(loaded());
        QTRY_VERIFY(row(1));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_COMPARE(focusedRow(), 1);
        // Back in the composer: the walk has begun, Down does not enter again.
        QVERIFY(m_tree.click(QStringLiteral("composerInput")));
        key(Qt::Key_Down);
        QCOMPARE(focusedRow(), -1);
        // A new load resets the walk.
        m_shortcuts->load(0, QString());
        QTRY_VERIFY(loaded());
        QTRY_VERIFY(row(0));
        QVERIFY(m_tree.click(QStringLiteral("composerInput")));
        key(Qt::Key_Down);
        QTRY_COMPARE(focusedRow(), 0);
    }

    // Opened from an empty composer it has its header; typing in its search field asks
    // nothing until Apply.
    void headerSearchWaitsForApply() {
        auto* menu = m_tree.find<MenuAttachmentCubit>(QStringLiteral("menuHolder"));
        menu->showMenu(MenuAttachmentMessageEnum::shortcut);
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutHeader")));
        QTRY_VERIFY(loaded());
        const qsizetype asked =
            m_world->backend.requestsTo(QStringLiteral("quick-reply/shortcut-code")).size();
        QVERIFY(m_tree.click(QStringLiteral("shortcutSearch")));
        QSignalSpy changes(m_shortcuts, &CubitBase::stateChanged);
        QTest::keyClick(m_tree.window(), 'o');
        QTest::keyClick(m_tree.window(), 'k');
        // A search of the typed text would follow the typing's pause and start by loading.
        QVERIFY(pauseOver(CenterChatController::searchDelay));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(m_world->backend.requestsTo(QStringLiteral("quick-reply/shortcut-code")).size(),
                 asked);
        QVERIFY(m_tree.click(QStringLiteral("shortcutApply")));
        QTRY_COMPARE(
            m_world->backend.requestsTo(QStringLiteral("quick-reply/shortcut-code")).size(),
            asked + 1);
        QVERIFY(m_world->backend.requestsTo(QStringLiteral("quick-reply/shortcut-code"))
                    .last()
                    .query.contains("search=ok"));
    }
};

PELNARI_TEST(ShortcutPickerTest)
#include "test_shortcut_picker.moc"
