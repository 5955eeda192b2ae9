/*
 * Tests the actions offered on an inbox conversation: entriesFor is called directly with made-up
 * conversations and users, and the rest runs on a loaded list page against the fake backend. There
 * a test waits for the row's ConversationActions, triggers an action by a menu click or a direct
 * call, compares the request and waits for the row to follow the answer. Requests to a path add up
 * over a test, so each expected count builds on the steps before it. The shared toast and theme
 * are reset after each test.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/monitor_sync/monitor_sync_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "inbox/conversation_actions.h"
#include "injection/service_locator.h"
#include "list_page.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Seeded rows: 90002 has tag 2, group 5 and agent 107 and is open; 90005 is completed.
constexpr qint64 taggedBuyer = 90002;
constexpr qint64 closedBuyer = 90005;
// The agent_id expected in a body once the signed-in user takes a conversation.
constexpr qint64 seedUserId = 101;

struct ActionsPage : ListPage {
    explicit ActionsPage(std::optional<UserEntity> user = std::nullopt)
        : ListPage(user) {
        // What the menu offers depends on the user's role, so the page is not ready before that
        // user is confirmed. Without a given user, role 1 is expected.
        waitForConfirmedUser(user ? user->roleId : 1);
    }
    // Buttons are numbered by row, not by conversation, so the name is worked out on each call and
    // stays right when the row moves.
    QString buttonOf(qint64 buyerId) const { return u"actionsBuyerButton%1"_s.arg(rowOf(buyerId)); }
    ConversationActions* actionsOf(qint64 buyerId) const {
        QObject* button = tree.find(buttonOf(buyerId));
        // Null until the row is drawn, which is why tests wait for it before the first use.
        return button ? button->findChild<ConversationActions*>(u"conversationActions"_s) : nullptr;
    }
    QList<QJsonObject> bodiesTo(const QString& path) const { return postBodiesTo(path); }
    // An entry of this conversation's menu (every row has one of each).
    QQuickItem* entryOf(qint64 buyerId, const QString& name) const {
        QObject* button = tree.find(buttonOf(buyerId));
        QObject* menu = button ? button->findChild<QObject*>(u"actionsBuyerMenu"_s) : nullptr;
        return menu ? menu->findChild<QQuickItem*>(name) : nullptr;
    }
    bool entryShown(qint64 buyerId, const QString& name) const {
        QQuickItem* entry = entryOf(buyerId, name);
        // Being in the tree is not enough: an entry that is not offered may still exist, hidden or
        // with no height.
        return entry && entry->isVisible() && entry->height() > 0;
    }
    bool clickEntry(qint64 buyerId, const QString& name) const {
        QQuickItem* entry = entryOf(buyerId, name);
        // The check runs before the click, so a missing entry gives false and is never passed on.
        return entryShown(buyerId, name) && tree.clickAt(entry);
    }
    bool openMenu(qint64 buyerId) const { return openRowMenu(buyerId) != nullptr; }
};

// A default QJsonValue is null, so tagBody(2, QJsonValue(), 101) expects tag 2, no group and agent
// 101.
QJsonObject tagBody(const QJsonValue& tag, const QJsonValue& group, const QJsonValue& agent) {
    return {{u"tag"_s, tag}, {u"group_id"_s, group}, {u"agent_id"_s, agent}};
}

UserEntity userWithRole(qint64 role) {
    UserEntity user;
    // The same 7 as the agent in the "unread" row, which makes that conversation the user's own.
    user.userId = 7;
    user.roleId = role;
    return user;
}

} // namespace

// The actions of one conversation: which are offered, and what each sends.
class ConversationActionsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    void entriesFollowTheConversationAndTheUser_data() {
        QTest::addColumn<qint64>("unread");
        QTest::addColumn<bool>("unreply");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<qint64>("agent");
        QTest::addColumn<qint64>("role");
        QTest::addColumn<bool>("inHeader");
        QTest::addColumn<ConversationEntries>("expected");
        // This row and the next differ only in inHeader, and only the first flag changes with it.
        QTest::newRow("read, awaiting reply")
            << qint64(0) << true << false << qint64(-1) << qint64(1) << false
            << ConversationEntries{true, false, false, true, false};
        QTest::newRow("in the header")
            << qint64(0) << true << false << qint64(-1) << qint64(1) << true
            << ConversationEntries{false, false, false, true, false};
        // Agent 7 is the user built by userWithRole, so the third flag is true; agent 9 in the
        // next row is someone else. Role 3 has the fourth flag, as role 1 does, but role 4 lacks
        // it.
        QTest::newRow("unread") << qint64(2) << true << true << qint64(7) << qint64(3) << false
                                << ConversationEntries{false, true, true, true, false};
        QTest::newRow("agent") << qint64(0) << false << true << qint64(9) << qint64(4) << false
                               << ConversationEntries{false, true, false, false, false};
        // The agent is 7 here too, but with nobody signed in the conversation is not the user's
        // own and nothing is offered.
        QTest::newRow("no user") << qint64(0) << false << false << qint64(7) << qint64(0) << false
                                 << ConversationEntries{false, false, false, false, false};
    }
    void entriesFollowTheConversationAndTheUser() {
        QFETCH(qint64, unread);
        QFETCH(bool, unreply);
        QFETCH(bool, tagged);
        QFETCH(qint64, agent);
        QFETCH(qint64, role);
        QFETCH(bool, inHeader);
        QFETCH(ConversationEntries, expected);
        ConversationEntity conversation;
        conversation.buyerId = 5;
        conversation.unreadMessageCount = unread;
        conversation.isUnReply = unreply;
        if (tagged) {
            TagEntity tag;
            tag.tagId = 3;
            conversation.tagBuyer = tag;
        }
        // An agent of -1 leaves the field unset, just as role 0 below stands for no user, so both
        // absent cases are tested as real empty optionals.
        if (agent > 0)
            conversation.agentId = agent;
        const std::optional<UserEntity> user =
            role > 0 ? std::optional<UserEntity>(userWithRole(role)) : std::nullopt;
        QCOMPARE(ConversationActions::entriesFor(conversation, user, inHeader), expected);
    }

    // A tag without an id is no tag.
    void tagWithoutIdIsNoTag() {
        ConversationEntity conversation;
        // The tag is present but default-made, so asking only whether tagBuyer holds a value would
        // give the wrong answer.
        conversation.tagBuyer = TagEntity{};
        QVERIFY(!ConversationActions::entriesFor(conversation, userWithRole(1), false).hasTag);
    }

    // Assign Me keeps the tag and drops the group; taking it back sends no agent; Remove Tag
    // keeps agent and group. Each result reaches the row.
    void tagAndAssignmentBodies() {
        ActionsPage page;
        WAIT_FOUND(page.actionsOf(taggedBuyer));
        QVERIFY(page.openMenu(taggedBuyer));
        // The menu opens over the row without opening the conversation.
        QCOMPARE(page.buyers->state().activeBuyerIdValue(), -1);
        QVERIFY(page.entryShown(taggedBuyer, u"actionAssignMe"_s));
        QVERIFY(page.entryShown(taggedBuyer, u"actionAssignTo"_s));
        // Whether the entry is due depends on the row, so the menu is compared with the object
        // behind it and not with a fixed value.
        QCOMPARE(page.entryShown(taggedBuyer, u"actionUnread"_s),
                 page.actionsOf(taggedBuyer)->showUnread());
        QCOMPARE(page.entryOf(taggedBuyer, u"actionTag"_s)->property("text").toString(),
                 u"Ubah Tag"_s);
        page.tree.screenshot(u"conversation_actions_menu.png"_s);
        QVERIFY(page.clickEntry(taggedBuyer, u"actionAssignMe"_s));
        const QString path = u"buyer/%1/set-tag"_s.arg(taggedBuyer);
        QTRY_COMPARE(page.bodiesTo(path).size(), 1);
        // The whole assignment goes out each time, and null clears a part: tag 2 stays, the seeded
        // group 5 is dropped and agent 107 becomes 101.
        QCOMPARE(page.bodiesTo(path).last(), tagBody(2, QJsonValue(), seedUserId));
        QTRY_VERIFY(page.actionsOf(taggedBuyer)->assignedToMe());
        QVERIFY(!page.tree.item(page.buttonOf(taggedBuyer))->property("menuOpen").toBool());

        // "Assign to" opens the dialog with the conversation's assignment; closing it closes
        // the menu.
        QVERIFY(page.openMenu(taggedBuyer));
        QVERIFY(page.clickEntry(taggedBuyer, u"actionAssignTo"_s));
        QTRY_VERIFY(page.tree.find("assignChatDialog") &&
                    page.tree.find("assignChatDialog")->property("opened").toBool());
        QCOMPARE(page.tree.find("assignChatDialog")->property("tagId").toInt(), 2);
        QVERIFY(page.tree.item(page.buttonOf(taggedBuyer))->property("menuOpen").toBool());
        QMetaObject::invokeMethod(page.tree.find("assignChatDialog"), "close");
        QTRY_VERIFY(!page.tree.item(page.buttonOf(taggedBuyer))->property("menuOpen").toBool());
        // Still one request: opening the dialog and closing it again must not send anything.
        QCOMPARE(page.bodiesTo(path).size(), 1);

        // The same call now works the other way round, because the conversation is already the
        // user's: tag 2 stays and the agent goes out as null.
        page.actionsOf(taggedBuyer)->assignMe();
        QTRY_COMPARE(page.bodiesTo(path).size(), 2);
        QCOMPARE(page.bodiesTo(path).last(), tagBody(2, QJsonValue(), QJsonValue()));
        QTRY_VERIFY(!page.actionsOf(taggedBuyer)->assignedToMe());

        // Takes the conversation once more, so that removing the tag has an agent to keep. The
        // wait matters, as removeTag should start from a row that already shows this assignment.
        page.actionsOf(taggedBuyer)->assignMe();
        QTRY_VERIFY(page.actionsOf(taggedBuyer)->assignedToMe());
        page.actionsOf(taggedBuyer)->removeTag();
        // The fourth request after assign, take back and assign again. The group is null here
        // because Assign Me dropped it earlier.
        QTRY_COMPARE(page.bodiesTo(path).size(), 4);
        QCOMPARE(page.bodiesTo(path).last(), tagBody(QJsonValue(), QJsonValue(), seedUserId));
        QTRY_VERIFY(!page.actionsOf(taggedBuyer)->hasTag());
    }

    // An agent may not change tags: the backend refuses and the row keeps its tag.
    void refusedTagChangeKeepsTheRow() {
        UserEntity agent = HomeWorld::seedUser();
        agent.roleId = 4;
        ActionsPage actions(agent);
        WAIT_FOUND(actions.actionsOf(taggedBuyer));
        QVERIFY(!actions.actionsOf(taggedBuyer)->mayAssignOthers());
        actions.actionsOf(taggedBuyer)->removeTag();
        // The refusal's text shows that the answer has arrived; checking the tag before that would
        // prove nothing.
        QTRY_VERIFY(CustomToast::instance().message().contains(u"admin"_s));
        QVERIFY(actions.actionsOf(taggedBuyer)->hasTag());
    }

    // Sync while all stores sync only says so; a second sync of the same conversation sends
    // nothing.
    void syncRules() {
        ActionsPage page;
        WAIT_FOUND(page.actionsOf(taggedBuyer));
        ConversationActions* actions = page.actionsOf(taggedBuyer);
        const QString path = u"chat/%1/sync"_s.arg(taggedBuyer);
        // An answer that hangs keeps the first sync running, so the second call surely overlaps
        // it.
        page.world.backend.injectFault("POST", path, FakeFault::hanging());
        QVERIFY(actions->sync());
        QTRY_VERIFY(actions->syncing());
        QVERIFY(!actions->sync());
        // The fault is cleared before the held request is let go, so that later requests to this
        // path do not hang.
        page.world.backend.clearFaults();
        page.world.backend.releaseHeldRequestsTo(path);
        QTRY_VERIFY(!actions->syncing());
        QCOMPARE(page.bodiesTo(path).size(), 1);

        auto* monitor = page.tree.find<MonitorSyncCubit>("monitorSyncHolder");
        monitor->updateSync();
        // Checked without waiting: the sync of all stores has to count as running as soon as
        // updateSync returns, or the next call could slip through.
        QVERIFY(monitor->state().running());
        // This conversation's own sync has ended by now, so the refusal can only come from the
        // sync of all stores. The count of one below shows that nothing was sent.
        QVERIFY(!actions->sync());
        QCOMPARE(CustomToast::instance().message(), u"Sync semua Toko sedang berjalan"_s);
        QCOMPARE(page.bodiesTo(path).size(), 1);
    }

    // Marking unread raises the badge by one only when the server accepts it.
    void markUnreadCountsOnlyAccepted() {
        ActionsPage page;
        auto* unread = page.tree.find<UnreadCountCubit>("unreadCountHolder");
        // The total is loaded asynchronously; taken too early, the starting value would be 0 and
        // the later comparison would mix loading with marking.
        QTRY_VERIFY(unread->state().total > 0);
        const qint64 before = unread->state().total;
        const QString path = u"chat/session/%1/unread_message"_s.arg(closedBuyer);
        page.world.backend.injectFault("GET", path, FakeFault::withStatus(500));
        // The total can arrive before the row is drawn.
        WAIT_FOUND(page.actionsOf(closedBuyer));
        page.actionsOf(closedBuyer)->markUnread();
        QTRY_COMPARE(page.world.backend.requestsTo(path).size(), 1);
        // The failed answer is in; the badge must not have moved once it is handled.
        QTRY_VERIFY(page.world.backend.heldRequestCount() == 0);
        QCOMPARE(unread->state().total, before);
        page.world.backend.clearFaults();
        page.actionsOf(closedBuyer)->markUnread();
        // Exactly one more than at the start, although two tries were made, so the refused one
        // left nothing behind.
        QTRY_COMPARE(unread->state().total, before + 1);
        QCOMPARE(page.buyers->rows().items().at(page.rowOf(closedBuyer)).unreadMessageCount, 1);
    }

    // The close dialog asks in the conversation's terms, sends the new state and closes; the
    // row takes the reply.
    void closeAndStartAgain_data() {
        // The title is both the menu entry's text and the dialog's heading, and the verb fills the
        // question. The sent value is the is_closed flag posted and also the state the row must
        // end in.
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<bool>("sent");
        QTest::newRow("complete") << taggedBuyer << u"Tandai Selesai"_s << u"Selesaikan"_s << true;
        QTest::newRow("start again") << closedBuyer << u"Mulai Chat"_s << u"Mulai"_s << false;
    }
    void closeAndStartAgain() {
        QFETCH(qint64, buyerId);
        QFETCH(QString, title);
        QFETCH(QString, verb);
        QFETCH(bool, sent);
        ActionsPage page;
        WAIT_FOUND(page.actionsOf(buyerId));
        QVERIFY(page.openMenu(buyerId));
        QCOMPARE(page.entryOf(buyerId, u"actionClose"_s)->property("text").toString(), title);
        QVERIFY(page.clickEntry(buyerId, u"actionClose"_s));
        QTRY_VERIFY(page.tree.shown("closeChatConfirm"));
        QCOMPARE(page.tree.text("closeChatTitle"), title);
        const QString name = page.actionsOf(buyerId)->buyerName();
        QCOMPARE(page.tree.text("closeChatQuestion"),
                 u"Apakah anda yakin ingin %1 chat dengan %2?"_s.arg(verb, name));
        if (sent)
            page.tree.screenshot(u"close_chat_dialog.png"_s);
        // The menu waits for the outcome.
        QVERIFY(page.tree.item(page.buttonOf(buyerId))->property("menuOpen").toBool());
        QVERIFY(page.tree.click("closeChatConfirm"));
        const QString path = u"chat/session/%1/status"_s.arg(buyerId);
        QTRY_COMPARE(page.bodiesTo(path).size(), 1);
        // The body names the new state instead of asking for a switch: the open 90002 sends true,
        // the completed 90005 sends false.
        QCOMPARE(page.bodiesTo(path).first(), (QJsonObject{{u"is_closed"_s, sent}}));
        QTRY_VERIFY(page.tree.closed("closeChatDialog"));
        // Polled apart from the dialog, since the row changes with the server's reply; the menu
        // closes once the outcome is known.
        QTRY_COMPARE(page.actionsOf(buyerId)->closed(), sent);
        QTRY_VERIFY(!page.tree.item(page.buttonOf(buyerId))->property("menuOpen").toBool());
    }
};

PELNARI_TEST(ConversationActionsTest)
#include "test_conversation_actions.moc"
