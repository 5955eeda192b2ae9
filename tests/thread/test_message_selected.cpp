/*
 * Checks, over a fake backend, how one chat message is lifted into an overlay when it is acted on
 * or edited, and how the overlay closes again. Messages are seeded once, then a desktop or phone
 * QML window is loaded and shared by the tests until the other layout is asked for. Tests look up
 * a message in the messages cubit, change the activity cubit directly or by mouse, and then search
 * the visible item tree for the matching bubble. Since the window outlives a single test, the
 * activity is reset after each one and the overlay must be gone before the next starts.
 */
#include "qml_plugin_imports.h"

#include "chat_page_holders.h"
#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "support/test_registry.h"
#include "thread/thread_row.h"
#include "thread_screen_locator.h"
#include "ui_support/qml_tree.h"
#include "ui_support/ui_test_env.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

// The phone tree repeats this id as a literal in its ChatDetailPage, so the two must change
// together.
constexpr qint64 selectedBuyer = 90005;

// Besides being shown, this text is the key by which message() finds the seeded entry, so no
// earlier message in the conversation may have the same content.
const QString selectedBuyerText =
    QStringLiteral("Kak, ukuran 42 warna hitam masih ada? Kalau ada saya "
                   "mau pesan dua pasang sekalian ya");
const QString selectedOwnText = QStringLiteral("Siap kak, ukuran 42 hitam masih ada");

// Holders of the chat page above the desktop conversation screen.
const QByteArray selectedDesktopTree = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
Window {
    id: window
    visible: true
    width: 1280
    height: 720
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { objectName: "messagesHolder" }
        MessageCubit { objectName: "messageHolder" }
        MonitorSyncBuyerCubit { }
)" + chatPageHolders() + R"(
        MessageActivityCubit { objectName: "messageActivityHolder" }
        MenuAttachmentCubit { objectName: "menuAttachmentHolder" }
        Row {
            anchors.fill: parent
            Rectangle { width: parent.width * 0.25; height: parent.height; color: AppTheme.colors.cardColor }
            CenterContentPage { width: parent.width * 0.49; height: parent.height }
            Rectangle { width: parent.width * 0.26; height: parent.height; color: AppTheme.colors.cardColor }
        }
    }
}
)";

// No messageActivityHolder or menuAttachmentHolder is declared here, yet the tests look both up on
// the phone too. The page or chatPageHolders() has to supply them under those names.
const QByteArray selectedPhoneTree = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
Window {
    id: window
    visible: true
    width: 400
    height: 760
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { objectName: "messagesHolder" }
        MessageCubit { objectName: "messageHolder" }
        MonitorSyncBuyerCubit { }
)" + chatPageHolders() + R"(
        ChatDetailPage { anchors.fill: parent; buyerId: 90005; storeId: 602; buyerName: "Yulia K." }
    }
}
)";

// Wraps a loaded window with lookups by object name, searches limited to visible items, and
// simulated input. It keeps no state of its own, so each call reads the cubits and items as they
// are at that moment.
struct SelectedTree : QmlTree {
    static std::unique_ptr<SelectedTree> load(const QByteArray& qml, const char* url, int width,
                                              int height) {
        auto tree = std::make_unique<SelectedTree>();
        loadInto(*tree, qml, QString::fromLatin1(url), width, height);
        return tree;
    }

    MessageActivityCubit* activity() const {
        return find<MessageActivityCubit>(QStringLiteral("messageActivityHolder"));
    }
    MessagesCubit* messages() const {
        return find<MessagesCubit>(QStringLiteral("messagesHolder"));
    }
    QQuickItem* overlay() const { return item(QStringLiteral("messageSelected")); }
    // An overlay item that does not exist counts as not shown, so waiting for it to close works
    // whether it is hidden or removed.
    bool overlayShown() const { return overlay() && shownUp(overlay()); }

    // Returns a copy of the first message with exactly this content, or a default entity when
    // there is none. Callers that need a real hit check messageId. A message without content
    // compares as an empty string, which is why the seeded FAQ and sticker messages are looked up
    // by kind instead.
    MessageEntity message(const QString& content) const {
        for (const MessageEntity& message : messages()->state().messages)
            if (message.content.value_or(QString()) == content)
                return message;
        return {};
    }
    MessageEntity messageOfKind(MessageAttachmentEnum kind) const {
        for (const MessageEntity& message : messages()->state().messages)
            if (message.getTypeMessage() == kind)
                return message;
        return {};
    }
    // Sets the state directly instead of going through a gesture. That lets the desktop rows open
    // the overlay as well, although a long press selects nothing there.
    void actOn(const MessageEntity& message) const {
        activity()->updateMessageActivity(MessageActivityEnum::onActionsMessage, message);
    }

    // The shown bubble of that kind under `below` (the whole window when null) whose row
    // holds that message.
    QQuickItem* bubble(const char* kind, const MessageEntity& message,
                       QQuickItem* below = nullptr) const {
        QList<QQuickItem*> found;
        // Passing the overlay as `below` matters while it is open: the thread underneath may hold
        // a bubble for the same message with the same row key, and the first match in tree order
        // is returned.
        collectShown(below ? below : window()->contentItem(), QLatin1String(kind), found);
        for (QQuickItem* each : std::as_const(found))
            if (each->property("row").value<ThreadRow>().key == ThreadRow::keyOf(message))
                return each;
        return nullptr;
    }
    // The search starts with `below` itself, so that item is included if it has the name. A null
    // `below` gives an empty list.
    QList<QQuickItem*> shownBelow(QQuickItem* below, const char* name) const {
        QList<QQuickItem*> found;
        collectShown(below, QLatin1String(name), found);
        return found;
    }

    // A tap on the overlay beside the message: its top left corner.
    void tapBeside() const {
        // The click needs window coordinates, so the point is taken 12 pixels inside the overlay's
        // corner and mapped to the scene. A message bubble must not reach that spot.
        const QPointF corner = overlay()->mapToScene(QPointF(12, 12));
        QTest::mouseClick(window(), Qt::LeftButton, {}, corner.toPoint());
    }
    // A press held for the platform's long-press time on the item's centre.
    void longPress(QQuickItem* target) const {
        const QPoint centre = settledCentre(target);
        QTest::mousePress(window(), Qt::LeftButton, {}, centre);
        QElapsedTimer held;
        held.start();
        // The extra 200 ms put the release clearly after the long-press timer. With an interval of
        // 800 ms the button is held for 1000 ms, and the wait gives up at 2000 ms.
        const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200;
        // Waiting through qWaitFor keeps events running, and the press-and-hold timer needs them
        // to fire; a plain sleep would block it. The result is not needed, because the tests check
        // the activity afterwards.
        [[maybe_unused]] const bool done =
            QTest::qWaitFor([&] { return held.hasExpired(hold); }, hold + 1000);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, centre);
    }
    void screenshots(const QString& name) const {
        screenshot(name + QStringLiteral(".png"));
        // The stored theme mode and the live palette are set separately, so both are switched
        // before the dark picture. Both go back to light at the end because later tests reuse the
        // window.
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::dark));
        AppTheme::instance().setDark(true);
        screenshot(name + QStringLiteral("_dark.png"));
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);
    }

private:
    // Walks depth first, parents before children, and appends to `out`. A transparent item ends
    // the descent because opacity() reports only the item's own value: a child of a faded-out
    // parent would still report 1 and be counted as shown.
    static void collectShown(QQuickItem* node, QLatin1String name, QList<QQuickItem*>& out) {
        if (!node || !node->isVisible() || node->opacity() <= 0)
            return;
        if (node->objectName() == name)
            out.append(node);
        for (QQuickItem* child : node->childItems())
            collectShown(child, name, out);
    }
};

} // namespace

// The overlay that shows one message on its own while it is acted on or edited, the buyer
// bubble's long press and Copy chip, and the FAQ notice, on the desktop screen and the phone
// page over the fake backend.
class MessageSelectedTest : public QObject {
    Q_OBJECT
private:
    // One window at a time: the layout follows the width of the window shown last.
    std::unique_ptr<SelectedTree> m_tree;
    // Tells which layout m_tree holds, and means nothing while m_tree is null.
    bool m_phone = false;

    // Gives the window for the wanted layout, with the conversation already on screen. Asking for
    // the other layout destroys the current window, so a reference or item pointer obtained
    // earlier must not be used after such a call.
    const SelectedTree& tree(bool phone) {
        if (m_tree && m_phone == phone)
            return *m_tree;
        // The old window has to go before the new one is loaded. Assigning straight to m_tree
        // would run load() first and leave two windows alive for a moment.
        m_tree.reset();
        m_phone = phone;
        m_tree = phone ? SelectedTree::load(selectedPhoneTree, "qrc:/thread_test/SelectedPhone.qml",
                                            400, 760)
                       : SelectedTree::load(selectedDesktopTree, "qrc:/thread_test/Selected.qml",
                                            1280, 720);
        // The phone page gets its buyer from QML, while the desktop screen shows a conversation
        // only after one is picked. The buyer list is therefore filled first, and the selection
        // waits until it has rows.
        if (!phone) {
            QObject* buyers = m_tree->find(QStringLiteral("buyersHolder"));
            static_cast<void>(QMetaObject::invokeMethod(buyers, "reset"));
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    return buyers->property("rows").value<QAbstractItemModel*>()->rowCount() > 0;
                },
                15000));
            static_cast<void>(QMetaObject::invokeMethod(
                buyers, "selectBuyerById", Q_ARG(qint64, selectedBuyer), Q_ARG(int, 2)));
        }
        // Waits for the bubble and not just the data, so callers can search items at once. A
        // timeout only logs a warning, and the calling test then fails on its own checks.
        if (!QTest::qWaitFor(
                [&] {
                    return m_tree->bubble("messageOpposite", m_tree->message(selectedBuyerText)) !=
                           nullptr;
                },
                15000))
            qWarning("the thread did not show the conversation");
        return *m_tree;
    }

private slots:
    // Seeds the conversation before any window loads. The four messages share one send date, and
    // together they cover an FAQ, a sticker, a buyer text and an own text.
    void initTestCase() {
        useIsolatedSettings();
        FakeWorld& world = threadScreenLocator().http.backend.world();
        const QString now = FakeWorld::now();
        world.addMessage({{QStringLiteral("buyer_id"), selectedBuyer},
                          {QStringLiteral("content"), QString()},
                          {QStringLiteral("extra_info"),
                           QJsonObject{{QStringLiteral("attachment_type"), QStringLiteral("-1")}}},
                          {QStringLiteral("is_opposite"), true},
                          {QStringLiteral("send_date"), now}});
        world.addMessage(
            {{QStringLiteral("buyer_id"), selectedBuyer},
             {QStringLiteral("content"), QString()},
             {QStringLiteral("extra_info"),
              QJsonObject{{QStringLiteral("sticker_url"), QStringLiteral("fakefiles:chat/s.png")},
                          {QStringLiteral("attachment_type"), QStringLiteral("6")}}},
             {QStringLiteral("is_opposite"), true},
             {QStringLiteral("send_date"), now}});
        world.addMessage({{QStringLiteral("buyer_id"), selectedBuyer},
                          {QStringLiteral("content"), selectedBuyerText},
                          {QStringLiteral("is_opposite"), true},
                          {QStringLiteral("send_date"), now}});
        // Delivered on purpose: the overlay test expects Copy as the only action of this message
        // on a phone, and a different delivery state could change that list.
        world.addMessage({{QStringLiteral("buyer_id"), selectedBuyer},
                          {QStringLiteral("content"), selectedOwnText},
                          {QStringLiteral("is_opposite"), false},
                          {QStringLiteral("is_delivered"), true},
                          {QStringLiteral("sender_name"), QStringLiteral("Agus Pratama")},
                          {QStringLiteral("agent_id"), 105},
                          {QStringLiteral("send_date"), now}});

        // Opens the desktop window right away. If the conversation never appears, initTestCase
        // fails and Qt Test skips the remaining tests. The second tree(false) call returns the
        // same window.
        QVERIFY(tree(false).bubble("messageOpposite", tree(false).message(selectedBuyerText)));
    }
    void cleanupTestCase() { m_tree.reset(); }
    // Runs after each data row, also after a failed one. Without the wait, the next test on the
    // same window could find the previous overlay still open.
    void cleanup() {
        if (!m_tree)
            return;
        m_tree->activity()->reset();
        QTRY_VERIFY(!m_tree->overlayShown());
    }

    // A marketplace FAQ message shows the notice in its bubble, in place of an attachment.
    void faqMessageShowsTheNotice() {
        const SelectedTree& at = tree(false);
        // Looked up by kind because its content is empty and message() could not tell it from the
        // sticker.
        QQuickItem* faq =
            at.bubble("messageOpposite", at.messageOfKind(MessageAttachmentEnum::faq));
        QVERIFY(faq);
        const QList<QQuickItem*> notice = at.shownBelow(faq, "messageFaqText");
        QCOMPARE(notice.size(), 1);
        QCOMPARE(notice.first()->property("text").toString(),
                 QStringLiteral("Maaf, saat ini API belum mendukung pesan FAQ. Silakan periksa di "
                                "Seller Center kamu. Terima kasih!"));
        QVERIFY(at.shownBelow(faq, "messageAttachmentPlaceholder").isEmpty());
    }

    // A tap beside the message being edited empties the composer, closes its menu and ends
    // the edit.
    void tapBesideTheEditedMessageCancelsTheEdit_data() {
        // The object that exposes the `controller` property differs between the layouts, so its
        // name is part of the row.
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("screen");
        QTest::newRow("desktop") << false << "centerChatScreen";
        QTest::newRow("phone") << true << "conversationMobileColumn";
    }
    void tapBesideTheEditedMessageCancelsTheEdit() {
        QFETCH(bool, phone);
        QFETCH(QString, screen);
        const SelectedTree& at = tree(phone);
        QObject* host = at.find(screen);
        QVERIFY(host);
        auto* controller = host->property("controller").value<QObject*>();
        QVERIFY(controller);
        const MessageEntity message = at.message(selectedOwnText);
        // The controller is known only as a QObject, so the method is called by name. invokeMethod
        // returns false if no such signature exists, and the check turns that into a failure.
        QVERIFY(
            QMetaObject::invokeMethod(controller, "editMessage", Q_ARG(MessageEntity, message)));
        QCOMPARE(controller->property("composerText").toString(), selectedOwnText);
        auto* menu = at.find<MenuAttachmentCubit>(QStringLiteral("menuAttachmentHolder"));
        // Opens a menu so there is something to close. Otherwise the idle check at the end would
        // pass without proving anything.
        menu->showMenu(MenuAttachmentMessageEnum::emoticon);
        QTRY_VERIFY(at.overlayShown());
        QQuickItem* edited = at.bubble("messageUser", message, at.overlay());
        QVERIFY(edited);
        // An edited message is lifted without the selected look, unlike one that is acted on.
        QVERIFY(!edited->property("selected").toBool());
        // At the bottom of the thread area, right above the composer.
        const qreal bottom = edited->mapToItem(at.overlay(), QPointF(0, edited->height())).y();
        // The gap under the bubble must stay below 40 pixels. In an overlay 600 high, a bottom
        // edge at 570 leaves 30 and passes, while one at 550 leaves 50 and fails, printing 550.
        QVERIFY2(at.overlay()->height() - bottom < 40, qPrintable(QString::number(bottom)));

        at.tapBeside();
        // Only the activity is waited for. The composer and the menu are then read once, so they
        // must already be cleared when the activity turns idle.
        QTRY_COMPARE(at.activity()->state().activity, MessageActivityEnum::idle);
        QCOMPARE(controller->property("composerText").toString(), QString());
        QCOMPARE(menu->state().menu, MenuAttachmentMessageEnum::idle);
    }

    // Acted on, a message stands alone over the thread: a buyer's as a selected buyer bubble
    // (Copy only on a phone), one's own as an own bubble. A tap beside it ends the action.
    void actedOnMessageStandsAloneOverTheThread_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("kind");
        // Refers to the buyer bubble's chip alone. An own message on a phone also offers Copy, but
        // as an action text, so its row says false.
        QTest::addColumn<bool>("copy");
        QTest::newRow("buyer, desktop") << false << selectedBuyerText << "messageOpposite" << false;
        QTest::newRow("own, desktop") << false << selectedOwnText << "messageUser" << false;
        QTest::newRow("buyer, phone") << true << selectedBuyerText << "messageOpposite" << true;
        QTest::newRow("own, phone") << true << selectedOwnText << "messageUser" << false;
    }
    void actedOnMessageStandsAloneOverTheThread() {
        QFETCH(bool, phone);
        QFETCH(QString, content);
        QFETCH(QString, kind);
        QFETCH(bool, copy);
        const SelectedTree& at = tree(phone);
        const MessageEntity message = at.message(content);
        // A failed lookup returns a default entity without an id, so the test stops here and not
        // at a confusing missing bubble later.
        QVERIFY(message.messageId);

        at.actOn(message);
        QTRY_VERIFY(at.overlayShown());
        QQuickItem* shown = at.bubble(qPrintable(kind), message, at.overlay());
        QVERIFY(shown);
        // Counts both kinds together, so a stray neighbour of either kind fails the test: one
        // buyer bubble and no own bubble gives 1.
        QCOMPARE(at.shownBelow(at.overlay(), "messageOpposite").size() +
                     at.shownBelow(at.overlay(), "messageUser").size(),
                 1);
        QVERIFY(shown->property("selected").toBool());
        QCOMPARE(!at.shownBelow(at.overlay(), "messageCopyChip").isEmpty(), copy);
        // A delivered own message lists Copy alone, and only on a phone.
        if (kind == QLatin1String("messageUser")) {
            QStringList actions;
            for (QQuickItem* each : at.shownBelow(at.overlay(), "messageUserActionText"))
                actions.append(each->property("text").toString());
            QCOMPARE(actions, phone ? QStringList{QStringLiteral("Salin")} : QStringList{});
        }

        at.tapBeside();
        QTRY_COMPARE(at.activity()->state().activity, MessageActivityEnum::idle);
        // Gets its own wait because the overlay may still be visible for a moment after the state
        // is idle.
        QTRY_VERIFY(!at.overlayShown());
    }

    // Only a phone selects a buyer message by a long press, and never a sticker.
    void longPressOnABuyerMessage_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("sticker");
        QTest::addColumn<bool>("selects");
        QTest::newRow("text, phone") << true << false << true;
        QTest::newRow("sticker, phone") << true << true << false;
        QTest::newRow("text, desktop") << false << false << false;
    }
    void longPressOnABuyerMessage() {
        QFETCH(bool, phone);
        QFETCH(bool, sticker);
        QFETCH(bool, selects);
        const SelectedTree& at = tree(phone);
        const MessageEntity message = sticker ? at.messageOfKind(MessageAttachmentEnum::sticker)
                                              : at.message(selectedBuyerText);
        QVERIFY(message.messageId);
        QQuickItem* bubble = at.bubble("messageOpposite", message);
        QVERIFY(bubble);
        // value(0) yields null on an empty list, where first() would assert, so a missing box is
        // reported by the next check.
        QQuickItem* target = at.shownBelow(bubble, "messageOppositeBox").value(0);
        QVERIFY(target);

        at.longPress(target);
        if (selects) {
            QTRY_COMPARE(at.activity()->state().activity, MessageActivityEnum::onActionsMessage);
            QCOMPARE(at.activity()->state().message, message);
            QTRY_VERIFY(at.overlayShown());
        } else {
            // No further wait is needed: longPress() has already kept events running past the hold
            // interval, so a selection would have happened by now.
            QCOMPARE(at.activity()->state().activity, MessageActivityEnum::idle);
            QVERIFY(!at.overlayShown());
        }
    }

    // For people: the overlay of a buyer message on desktop and on a phone, and of a failed
    // own message with its actions on a phone.
    void overlayScreenshots() {
        // Moving on to the phone destroys the desktop window along with its open overlay. The
        // phone overlay is closed by cleanup().
        for (const bool phone : {false, true}) {
            const SelectedTree& at = tree(phone);
            at.actOn(at.message(selectedBuyerText));
            QTRY_VERIFY(at.overlayShown());
            at.screenshots(phone ? QStringLiteral("thread_message_selected_phone")
                                 : QStringLiteral("thread_message_selected"));
        }
    }

    // The Copy chip: only for a buyer message with text, in the overlay, never in the thread;
    // its tap puts the text on the clipboard and closes the overlay.
    void copyChipCopiesAndCloses() {
        const SelectedTree& at = tree(true);
        QVERIFY(at.shownBelow(at.window()->contentItem(), "messageCopyChip").isEmpty());

        at.actOn(at.messageOfKind(MessageAttachmentEnum::faq));
        QTRY_VERIFY(at.overlayShown());
        // Proves the FAQ bubble is really on screen, so that the missing chip checked next is not
        // just an overlay that has yet to fill.
        QVERIFY(!at.shownBelow(at.overlay(), "messageOpposite").isEmpty());
        QVERIFY(at.shownBelow(at.overlay(), "messageCopyChip").isEmpty());

        // Emptied first so that text left from earlier cannot satisfy the comparison below.
        QGuiApplication::clipboard()->clear();
        at.actOn(at.message(selectedBuyerText));
        // The overlay is already open from the FAQ message, so its visibility would not show that
        // the message has changed. The chip's appearance does.
        QTRY_COMPARE(at.shownBelow(at.overlay(), "messageCopyChip").size(), 1);
        QVERIFY(at.clickAt(at.shownBelow(at.overlay(), "messageCopyChip").first()));
        QTRY_COMPARE(at.activity()->state().activity, MessageActivityEnum::idle);
        QCOMPARE(QGuiApplication::clipboard()->text(), selectedBuyerText);
        QTRY_VERIFY(!at.overlayShown());
        QVERIFY(at.shownBelow(at.window()->contentItem(), "messageCopyChip").isEmpty());
    }
};

// The moc include that follows is required because the Q_OBJECT class is defined in a source file
// and not in a header.
PELNARI_TEST(MessageSelectedTest)
#include "test_message_selected.moc"
