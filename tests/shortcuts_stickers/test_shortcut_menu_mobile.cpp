/*
 * Drives the phone shortcut picker by clicks and key presses on a QML conversation page, with a
 * fake backend answering its requests. Each test row starts from a new world and a new window,
 * opens the picker through a typed slash or the attachment menu, then compares what is on screen
 * with the shortcuts cubit's state and with the requests the backend recorded. The window depends
 * on the world, so the world is made first and released last. Loading is asynchronous, so a test
 * waits for a state before it acts on it.
 */
#include "center_content/center_chat_controller.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "home/home_world.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/field_typing.h"
#include "ui_support/qml_tree.h"

#include <QTest>
#include <QUrlQuery>

namespace {

const QString quickReplyRoute = QStringLiteral("quick-reply/shortcut-code");

// The phone conversation page of a seeded conversation under the inbox holders its opener
// provides.
struct PhoneTree : QmlTree {
    // The object names given here are how the tests reach the holders, so renaming one breaks a
    // lookup such as "messagesHolder" in screenshots().
    static PhoneTree load() {
        PhoneTree tree;
        loadInto(tree, QByteArrayLiteral(R"(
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
    MessagesCubit { objectName: "messagesHolder" }
    MessageCubit { objectName: "messageHolder" }
    MonitorSyncBuyerCubit {}
    SyncBuyerCubit {}
    MessageRealtimeCubit {}
    AIAssistCubit {}
    AISettingCubit {}
    FeaturesFlagCubit {}
    UnreadCountCubit {}
    // What the header's conversation actions reach, as the chat page declares them.
    TagsCubit {}
    TagActionCubit {}
    SetAssignCubit {}
    CloseChatCubit {}
    MonitorSyncCubit {}
    BuyerListDriver { id: listDriver }
    EffectToasts { target: listDriver }
    ChatDetailPage { anchors.fill: parent; buyerId: 90002; storeId: 502; buyerName: "Wahyu A." }
    CustomToastHost { anchors.fill: parent }
}
)"),
                 QStringLiteral("qrc:/shortcut_test/Phone.qml"), 400, 760);
        return tree;
    }
};

} // namespace

// The phone shortcut picker on the phone conversation page, over the seeded quick replies.
class ShortcutMenuMobileTest : public QObject {
    Q_OBJECT
private:
    // Declared ahead of the tree so that, with members destroyed in reverse order, the window goes
    // before the world it talks to.
    std::unique_ptr<HomeWorld> m_world;
    PhoneTree m_tree;
    // Borrowed from the tree: init() looks it up again for every test row, and it must not be used
    // once cleanup() has dropped the tree.
    ShortcutsCubit* m_shortcuts = nullptr;

    // Looked up afresh at each call; the column must exist, as the result of find() is used
    // unchecked.
    CenterChatController* controller() const {
        return m_tree.find("conversationMobileColumn")
            ->property("controller")
            .value<CenterChatController*>();
    }
    // Counts from the start of the test's world, including the load made on opening, so compare it
    // with a count taken earlier.
    qsizetype asked() const { return m_world->backend.requestsTo(quickReplyRoute).size(); }
    // Needs at least one recorded request, as last() may not be called on an empty list.
    QUrlQuery lastQuery() const {
        return QUrlQuery(
            QString::fromUtf8(m_world->backend.requestsTo(quickReplyRoute).last().query));
    }
    // An answer without rows does not count as loaded here, so a search that matches nothing has
    // to be awaited in another way, as listStates() does.
    bool loaded() const {
        return m_shortcuts->state().hasData() && !m_shortcuts->state().shortcuts.isEmpty();
    }
    // Opened from the attachment menu's quick-reply entry: the composer stays empty.
    void openFromMenu() {
        m_tree.find<MenuAttachmentCubit>(QStringLiteral("menuAttachmentHolder"))
            ->showMenu(MenuAttachmentMessageEnum::shortcut);
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutMenuMobile")));
    }
    // The click gives the field the focus; the keys go to the window and land wherever the focus
    // is. An empty text therefore only focuses the field.
    void typeInto(const QString& objectName, const QString& text) {
        QVERIFY(m_tree.click(objectName));
        typeKeys(m_tree.window(), text);
    }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = PhoneTree::load();
        QVERIFY(m_tree.window());
        m_shortcuts = m_tree.find<ShortcutsCubit>(QStringLiteral("shortcutsHolder"));
        QVERIFY(m_shortcuts);
        // The composer appears a moment after loading, and the tests click it or open menus beside
        // it straight away.
        QTRY_VERIFY(m_tree.shown(QStringLiteral("composerInput")));
    }
    void cleanup() {
        // The theme is one shared instance, so a dark row would otherwise colour the tests that
        // follow.
        AppTheme::instance().setDark(false);
        // The window is dropped while its world still exists; the other order would leave live
        // page objects without their backend.
        m_tree = {};
        m_world.reset();
    }

    // A "/" typed into the composer opens the picker without its search column; a tapped row
    // takes the composer's "/" and closes the picker.
    void slashOpensItAndARowFillsTheComposer() {
        typeInto(QStringLiteral("composerInput"), QStringLiteral("/"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutMenuMobile")));
        QCOMPARE(m_tree.text(QStringLiteral("shortcutTitle")), QStringLiteral("Shortcut"));
        QVERIFY(m_tree.shown(QStringLiteral("shortcutClose")));
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutHeader")));
        QTRY_VERIFY(loaded());
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutRow1")));
        // In the 760 high window the panel may take up to 380, leaving the conversation visible
        // above it.
        QVERIFY(m_tree.item(QStringLiteral("shortcutMenuMobile"))->height() <=
                m_tree.window()->height() / 2.0);

        // Copied before the click, because picking may change the state. Index 1 belongs to
        // "shortcutRow1", as rows are numbered from 0.
        const ShortcutEntity picked = m_shortcuts->state().shortcuts.at(1);
        QVERIFY(m_tree.click(QStringLiteral("shortcutRow1")));
        QTRY_VERIFY(!m_tree.shown(QStringLiteral("shortcutMenuMobile")));
        // Equality also shows that the typed "/" was replaced and not left in front of the
        // content.
        QCOMPARE(controller()->composerText(), picked.content.trimmed());
    }

    // Opened with an empty composer it has its search column; neither the typed search nor
    // the chosen category asks anything until Apply, which asks for both and shows the spinner
    // in the rows' place until the answer is in.
    void applyFilters() {
        openFromMenu();
        QVERIFY(m_tree.shown(QStringLiteral("shortcutHeader")));
        QTRY_VERIFY(loaded());
        // Taken after the first load has ended, so that only requests caused by the filters are
        // counted.
        const qsizetype before = asked();
        typeInto(QStringLiteral("shortcutSearch"), QStringLiteral("kirim"));
        // The choice is made by invoking "changed" with the category id as text, which spares
        // opening the dropdown's list.
        QVERIFY(QMetaObject::invokeMethod(m_tree.find(QStringLiteral("categoryShortcutDropdown")),
                                          "changed", Q_ARG(QString, QStringLiteral("3"))));
        QCOMPARE(asked(), before);

        // Holding the answer keeps the loading state in place long enough to be checked. One
        // request is enough, and later ones are answered normally.
        m_world->backend.injectFault("GET", quickReplyRoute, FakeFault::hanging().limitedTo(1));
        QVERIFY(m_tree.click(QStringLiteral("shortcutApply")));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutLoading")));
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutRow0")));
        // The request must have reached the backend before the release, or there would be nothing
        // to release and it would stay held.
        QTRY_COMPARE(m_world->backend.heldRequestCount(), 1);
        m_world->backend.releaseHeldRequests();

        QTRY_COMPARE(asked(), before + 1);
        QCOMPARE(lastQuery().queryItemValue(QStringLiteral("search")), QStringLiteral("kirim"));
        QCOMPARE(lastQuery().queryItemValue(QStringLiteral("category_id")), QStringLiteral("3"));
        QTRY_VERIFY(loaded());
        const QList<ShortcutEntity> rows = m_shortcuts->state().shortcuts;
        for (const ShortcutEntity& row : rows)
            QCOMPARE(row.categoryId, qint64(3));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutRow0")));
        // Rows count from 0, so with 3 results the last is "shortcutRow2" and "shortcutRow3" must
        // not be there.
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutRow%1").arg(rows.size())));
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutLoading")));
    }

    // An empty answer shows the not-found text, a failed load nothing; Apply stays usable.
    void listStates_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("status"); // 0: the backend's own answer
        QTest::addColumn<bool>("notFound");
        QTest::newRow("nothing matches") << "zzzz" << 0 << true;
        QTest::newRow("failed") << "" << 500 << false;
    }

    void listStates() {
        QFETCH(QString, search);
        QFETCH(int, status);
        QFETCH(bool, notFound);
        openFromMenu();
        QTRY_VERIFY(loaded());

        // Set only after the opening load has succeeded, and for one request, so that the first
        // Apply fails and the second gets a real answer.
        if (status != 0)
            m_world->backend.injectFault(
                "GET", quickReplyRoute,
                FakeFault::withStatus(status, R"({"status":500,"message":"Rusak"})").limitedTo(1));
        typeInto(QStringLiteral("shortcutSearch"), search);
        QVERIFY(m_tree.click(QStringLiteral("shortcutApply")));
        QTRY_VERIFY(!m_shortcuts->state().loading());
        QCOMPARE(m_shortcuts->state().failed(), status != 0);

        // Compared with the flag so that the failed row also proves the not-found text stays away.
        QTRY_COMPARE(m_tree.shown(QStringLiteral("shortcutEmpty")), notFound);
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutLoading")));
        QVERIFY(!m_tree.shown(QStringLiteral("shortcutRow0")));
        if (notFound)
            QCOMPARE(m_tree.text(QStringLiteral("shortcutEmpty")),
                     QStringLiteral("Data tidak ditemukan"));
        QVERIFY(m_tree.click(QStringLiteral("shortcutApply")));
        // Asks for hasData() and not loaded(), because "zzzz" is answered with an empty list
        // again.
        QTRY_VERIFY(m_shortcuts->state().hasData());
    }

    // The close button is there with and without the search column; emptying the composer
    // closes the picker too.
    void closing_data() {
        QTest::addColumn<bool>("slash");
        QTest::addColumn<bool>("emptied"); // closed by Backspace in the composer
        // Emptying without a slash is no row of its own, since the composer is already empty when
        // the picker comes from the menu.
        QTest::newRow("close button, from the menu") << false << false;
        QTest::newRow("close button, after a slash") << true << false;
        QTest::newRow("slash deleted") << true << true;
    }

    void closing() {
        QFETCH(bool, slash);
        QFETCH(bool, emptied);
        if (slash)
            typeInto(QStringLiteral("composerInput"), QStringLiteral("/"));
        else
            openFromMenu();
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutClose")));
        // Sent to the window, so it relies on the composer still having the focus from typeInto().
        if (emptied)
            QTest::keyClick(m_tree.window(), Qt::Key_Backspace);
        else
            QVERIFY(m_tree.click(QStringLiteral("shortcutClose")));
        QTRY_VERIFY(!m_tree.shown(QStringLiteral("shortcutMenuMobile")));
        // Only the close button after a slash leaves text behind: "/" stays. Backspace has removed
        // it in the last row, and the menu never put one there.
        QCOMPARE(controller()->composerText(), slash && !emptied ? QStringLiteral("/") : QString());
    }

    // A tap on the panel's background takes the focus from its search field.
    void backgroundTapDropsTheFocus() {
        openFromMenu();
        typeInto(QStringLiteral("shortcutSearch"), QStringLiteral("ok"));
        QQuickItem* field = m_tree.item(QStringLiteral("shortcutSearch"));
        // The focus sits on an item inside the named field, and isAncestorOf() is false for the
        // item itself, so the check is on descendants.
        const auto searchFocused = [&] {
            QQuickItem* focused = m_tree.window()->activeFocusItem();
            return focused && field->isAncestorOf(focused);
        };
        QTRY_VERIFY(searchFocused());
        // The title takes no input of its own and stands in for the background; the panel must
        // stay open after the tap.
        QVERIFY(m_tree.click(QStringLiteral("shortcutTitle")));
        QTRY_VERIFY(!searchFocused());
        QVERIFY(m_tree.shown(QStringLiteral("shortcutMenuMobile")));
    }

    void screenshots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void screenshots() {
        QFETCH(bool, dark);
        AppTheme::instance().setDark(dark);
        auto* thread = m_tree.find<MessagesCubit>(QStringLiteral("messagesHolder"));
        // The conversation behind the picker is in the picture too, so its messages have to be
        // loaded first; up to 15 seconds are allowed.
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 15000);
        openFromMenu();
        QTRY_VERIFY(loaded());
        QTRY_VERIFY(m_tree.shown(QStringLiteral("shortcutRow0")));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("categoryShortcutField")));
        m_tree.screenshot(QStringLiteral("shortcuts_phone_picker_%1.png")
                              .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
};

PELNARI_TEST(ShortcutMenuMobileTest)
#include "test_shortcut_menu_mobile.moc"
