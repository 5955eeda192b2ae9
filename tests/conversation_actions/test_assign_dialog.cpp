/*
 * Drives the assign dialog inside a loaded desktop QML tree with real clicks, and compares what it
 * shows, the bodies that reach the backend and the inbox row afterwards. AssignPage brings up the
 * world, the tree and a filled inbox; a test then injects faults or edits tables, opens the
 * dialog, usually waits for the agents because Save stays disabled until they are in, then chooses
 * and saves. The toast and the theme are process-wide, so cleanup resets them between tests. The
 * body rules are also tested directly, without a page.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/agents_buyer/agents_buyer_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "inbox/assign_choice.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString agentsPath = u"user/list"_s;

// The seed account as the backend knows it, so that "Only me" names a real agent.
UserEntity signedInUser() {
    UserEntity user = HomeWorld::seedUser();
    // Must stay equal to the 101 that the "me" row and the "Only me" bodies expect.
    user.userId = 101;
    return user;
}

// The signed-in desktop inbox with an assign dialog made on demand below the inbox's list,
// the way the conversation actions make it.
struct AssignPage {
    static bool shownUp(QQuickItem* item) { return QmlTree::shownUp(item); }

    // The order of these members matters: the world must exist before the tree loads, and buyers
    // is looked up in the loaded tree. Destruction runs the other way, so the tree goes before the
    // world it uses.
    HomeWorld world{signedInUser()};
    HomeTree tree = HomeTree::load(1280);
    BuyersCubit* buyers = tree.find<BuyersCubit>("buyersHolder");
    // Owned by the page it is made below.
    QPointer<QObject> dialog;

    // Rows arrive asynchronously, so construction waits up to 10 s for the first one and a test
    // can read rows at once.
    AssignPage() { QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() > 0, 10000); }

    // Opens the dialog on the conversation as the backend holds it (or on the given ids:
    // -1 for none).
    void open(qint64 buyerId, QVariant agentId, QVariant groupId, QObject* parent = nullptr) {
        // The row is needed even when the ids are given, because the tag is always taken from the
        // backend's copy.
        const QJsonObject* row = world.backend.world().conversations.find(buyerId);
        QVERIFY(row);
        QQmlComponent component(tree.engine.get());
        component.setData("import Pelnari.Chat\nAssignChatDialog {}",
                          QUrl(u"qrc:/assign_test/Dialog.qml"_s));
        // beginCreate leaves the object unfinished until completeCreate, so the parent and the ids
        // set in between are in place before completion handlers run. A plain create() would
        // complete the dialog with its defaults first.
        QObject* made = component.beginCreate(tree.engine->rootContext());
        QVERIFY2(made, qPrintable(component.errorString()));
        // The caller owns what beginCreate returns; setting a parent hands the dialog over, and
        // the parent deletes it.
        made->setParent(parent ? parent : buyers->parent());
        made->setProperty("buyerId", double(buyerId));
        made->setProperty("agentId", agentId);
        made->setProperty("groupId", groupId);
        // A null tag is not a number, so toInteger falls back to -1, the same mark for none that
        // the ids use.
        made->setProperty("tagId", row->value(u"tag"_s).toInteger(-1));
        component.completeCreate();
        dialog = made;
        QMetaObject::invokeMethod(made, "open");
        // Waits until the dialog is up, so that callers can look for its items straight after
        // open().
        QTRY_VERIFY(tree.shown("assignChatDialog"));
    }
    void open(qint64 buyerId) {
        const QJsonObject* row = world.backend.world().conversations.find(buyerId);
        QVERIFY(row);
        open(buyerId, row->value(u"agent_id"_s).toInteger(-1),
             row->value(u"group_id"_s).toInteger(-1));
    }
    // An item of the dialog's own, where other dialogs share the name.
    QObject* inDialogObject(const QString& name) const {
        // Call only after open() and while the dialog exists, as the search starts from its
        // content item.
        QSet<QObject*> seen;
        return QmlTree::findBelow(dialog->property("contentItem").value<QQuickItem*>(), name, seen);
    }
    QQuickItem* inDialog(const QString& name) const {
        return qobject_cast<QQuickItem*>(inDialogObject(name));
    }
    // A deleted dialog counts as closed too, since the QPointer turns null with it.
    bool open() const { return dialog && dialog->property("opened").toBool(); }

    bool on(const QString& radio) const { return tree.find(radio)->property("on").toBool(); }
    // Gives the first radio that is on, or an empty string when none is, which is what the
    // "unassigned" row expects.
    QString chosen() const {
        for (const QString& radio :
             {u"assignOnlyMe"_s, u"assignSpecificGroup"_s, u"assignSpecificAgent"_s})
            if (on(radio))
                return radio;
        return {};
    }
    // The text the shown picker shows: its pick or its hint.
    QString pickerText() const {
        // Both pickers can be in the tree at once, so only a visible one is read. With "Only me"
        // or no choice neither is visible and the text is empty.
        for (const char* name : {"groupBuyerDropdown", "agentBuyerDropdown"}) {
            QQuickItem* picker = tree.item(name);
            if (picker && shownUp(picker))
                return picker->findChild<QQuickItem*>("dropdownText")->property("text").toString();
        }
        return {};
    }
    bool chooseRadio(const QString& radio) const {
        // Each radio has a label of this same name, so the lookup starts at the radio and not at
        // the tree.
        QQuickItem* label = tree.item(radio)->findChild<QQuickItem*>("assignRadioLabel");
        return tree.clickAt(label);
    }
    // Picks the entry at `index` of the picker `name`; its key.
    QString pick(const QString& name, int index) const {
        // Any failed step returns an empty string. The caller turns it into a number, gets 0, and
        // its check for a key above 0 fails there instead of later in the body.
        QQuickItem* dropdown = tree.item(name);
        if (!dropdown || !tree.clickAt(dropdown->findChild<QQuickItem*>("dropdownField")))
            return {};
        const QString entry = u"dropdownEntry%1"_s.arg(index);
        // The entries show only once the field has been clicked, so the entry is awaited before it
        // is clicked in turn.
        if (!QTest::qWaitFor([&] { return tree.shownItem(entry) != nullptr; }, appearLimitMs) ||
            !tree.clickAt(tree.shownItem(entry)))
            return {};
        // The key is read from the picker's model at the clicked index, counted from 0, so index 1
        // is the second item. An index past the end gives an empty key.
        return dropdown->property("items").toList().value(index).toMap().value(u"key"_s).toString();
    }
    bool agentsLoaded() const {
        // Save's enabled state is the sign that the agents have arrived; saveWaitsForTheAgents
        // checks that it is off before then.
        return QTest::qWaitFor(
            [&] { return tree.item("assignSave")->property("isEnabled").toBool(); }, appearLimitMs);
    }
    QList<RecordedRequest> saves(qint64 buyerId) const {
        return world.backend.requestsTo(u"buyer/%1/set-tag"_s.arg(buyerId));
    }
    // The result points at an element of the cubit's rows, so look the row up again after each
    // change instead of keeping it. It is null when the list lacks the conversation.
    const ConversationEntity* row(qint64 buyerId) const {
        for (const ConversationEntity& each : buyers->rows().items())
            if (each.buyerId == buyerId)
                return &each;
        return nullptr;
    }
};

// Writes an id the way the body carries it: 5 stays 5, while -1 and 0 both become JSON null.
QJsonValue idOrNull(qint64 id) {
    return id > 0 ? QJsonValue(id) : QJsonValue(QJsonValue::Null);
}

} // namespace

// The assign dialog against the fake backend: what it opens on, what Save sends and what the
// row shows after.
class AssignDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row as well. A toast left over from one test would break
    // saveWaitsForTheAgents, which expects none to be showing.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // The agent decides before the group: 107 with group 5 opens on the agent, 101 with group 5 on
    // "Only me", and the group counts only when the agent is -1. Id 0 is not the same as none: its
    // radio is on, but no entry matches and the picker shows its hint.
    void opensOnTheAssignment_data() {
        QTest::addColumn<QVariant>("agentId");
        QTest::addColumn<QVariant>("groupId");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("me") << QVariant(101) << QVariant(5) << u"assignOnlyMe"_s << QString();
        QTest::newRow("other agent")
            << QVariant(107) << QVariant(5) << u"assignSpecificAgent"_s << u"Putri Ayu"_s;
        QTest::newRow("group only")
            << QVariant(-1) << QVariant(5) << u"assignSpecificGroup"_s << u"Tim Elektronik"_s;
        QTest::newRow("unassigned") << QVariant() << QVariant() << QString() << QString();
        QTest::newRow("agent 0") << QVariant(0) << QVariant() << u"assignSpecificAgent"_s
                                 << u"Pilih Agen"_s;
        QTest::newRow("group 0") << QVariant(-1) << QVariant(0) << u"assignSpecificGroup"_s
                                 << u"Pilih Grup"_s;
    }
    // Only the chosen kind's picker shows, with the assignment picked.
    void opensOnTheAssignment() {
        QFETCH(QVariant, agentId);
        QFETCH(QVariant, groupId);
        QFETCH(QString, shown);
        AssignPage page;
        page.open(90001, agentId, groupId);
        // QTEST takes the expected value from the "radio" column itself, which is why that column
        // is not fetched above.
        QTEST(page.chosen(), "radio");
        QVERIFY(page.agentsLoaded());
        // The text can settle after the list is in, so it is polled. An empty expected text means
        // that no picker is visible.
        QTRY_COMPARE(page.pickerText(), shown);
        // Its own holders serve it, not the page's shared ones.
        auto* agents =
            qobject_cast<AgentsBuyerCubit*>(page.inDialogObject(u"assignAgentsHolder"_s));
        QVERIFY(agents && agents->state().hasData());
        QCOMPARE(page.inDialog(u"dialogHeaderTitle"_s)->property("text").toString(),
                 u"Penugasan"_s);
    }

    void savingSendsTheChoiceWithTheTag_data() {
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("picker");
        QTest::newRow("only me") << qint64(90002) << u"assignOnlyMe"_s << QString();
        QTest::newRow("group") << qint64(90003) << u"assignSpecificGroup"_s
                               << u"groupBuyerDropdown"_s;
        QTest::newRow("agent") << qint64(90001) << u"assignSpecificAgent"_s
                               << u"agentBuyerDropdown"_s;
    }
    // The body keeps the conversation's tag and sends only the chosen kind; the row then shows
    // the names the server gave back.
    void savingSendsTheChoiceWithTheTag() {
        QFETCH(qint64, buyerId);
        QFETCH(QString, radio);
        QFETCH(QString, picker);
        AssignPage page;
        // Read before saving, so the body is compared with the tag the conversation had when the
        // dialog opened.
        const qint64 tag =
            page.world.backend.world().conversations.find(buyerId)->value(u"tag"_s).toInteger(-1);
        page.open(buyerId);
        // The dialog is held as a plain QObject, so its signal is named by a string; there is no
        // C++ type here to take a member pointer from.
        QSignalSpy finished(page.dialog.data(), SIGNAL(finished(bool)));
        QVERIFY(page.agentsLoaded());
        QVERIFY(page.chooseRadio(radio));
        QTRY_VERIFY(page.on(radio));
        // The expected ids, with -1 for null. A pick replaces just one of them: key 5 in the group
        // picker leaves group 5 and agent -1, so the body must hold group_id 5 and agent_id null.
        qint64 agent = radio == u"assignOnlyMe"_s ? 101 : -1;
        qint64 group = -1;
        if (!picker.isEmpty()) {
            const qint64 key = page.pick(picker, 1).toLongLong();
            QVERIFY(key > 0);
            (radio == u"assignSpecificGroup"_s ? group : agent) = key;
        }
        QVERIFY(page.tree.click("assignSave"));
        // The checks below do not wait, so finished is the point by which the dialog has closed,
        // the request is recorded and the toast and the row are updated.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!page.open());

        QCOMPARE(page.saves(buyerId).size(), 1);
        const QJsonObject body = page.saves(buyerId).first().bodyJson().object();
        // Comparing whole objects also catches an extra key. The added parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(body, (QJsonObject{{u"tag"_s, idOrNull(tag)},
                                    {u"group_id"_s, idOrNull(group)},
                                    {u"agent_id"_s, idOrNull(agent)}}));
        QCOMPARE(CustomToast::instance().message(), u"Penugasan Berhasil Diubah"_s);
        const JsonTable& groups = page.world.backend.world().groups;
        const JsonTable& users = page.world.backend.world().users;
        const ConversationEntity* row = page.row(buyerId);
        QVERIFY(row);
        // The row must drop the old assignment as well as take the new one: the kind that was not
        // chosen ends with neither id nor name.
        QCOMPARE(row->agentId, agent > 0 ? std::optional<qint64>(agent) : std::nullopt);
        QCOMPARE(row->agentName.value_or(QString()),
                 agent > 0 ? users.find(agent)->value(u"name"_s).toString() : QString());
        QCOMPARE(row->groupId, group > 0 ? std::optional<qint64>(group) : std::nullopt);
        QCOMPARE(row->groupName.value_or(QString()),
                 group > 0 ? groups.find(group)->value(u"group_name"_s).toString() : QString());
    }

    // A conversation assigned to an agent outside the list sends that agent again.
    void unchangedAgentOutsideTheListIsSentAgain() {
        AssignPage page;
        // Removed before the dialog loads its list, while the conversation still holds agent_id
        // 107. The agent radio is therefore on, but the picker has no entry to show and falls back
        // to its hint.
        page.world.backend.world().users.remove(107);
        page.open(90002);
        QVERIFY(page.agentsLoaded());
        QCOMPARE(page.chosen(), u"assignSpecificAgent"_s);
        QTRY_COMPARE(page.pickerText(), u"Pilih Agen"_s);
        // Put back only after the hint has been seen, so the dialog still works from the list
        // without 107 while the backend knows the agent again when the save arrives.
        page.world.backend.world().users.insert({{u"user_id"_s, 107}, {u"name"_s, u"Putri Ayu"_s}});
        QVERIFY(page.tree.click("assignSave"));
        QTRY_COMPARE(page.saves(90002).size(), 1);
        QCOMPARE(page.saves(90002).first().bodyJson().object().value(u"agent_id"_s).toInteger(),
                 107);
        QTRY_VERIFY(!page.open());
    }

    // In the second row "Only me" would be complete, but moving on to the group leaves no group
    // picked. In the third, clicking the radio that is already on drops the opening agent 107, so
    // Save has to ask for a pick again.
    void incompleteChoiceSendsNothing_data() {
        QTest::addColumn<QVariant>("agentId");
        QTest::addColumn<QStringList>("radios");
        QTest::newRow("no choice") << QVariant() << QStringList{};
        QTest::newRow("group after only me")
            << QVariant(107) << QStringList{u"assignOnlyMe"_s, u"assignSpecificGroup"_s};
        QTest::newRow("agent chosen again")
            << QVariant(107) << QStringList{u"assignSpecificAgent"_s};
    }
    void incompleteChoiceSendsNothing() {
        QFETCH(QVariant, agentId);
        QFETCH(QStringList, radios);
        AssignPage page;
        page.open(90001, agentId, QVariant());
        QVERIFY(page.agentsLoaded());
        for (const QString& radio : std::as_const(radios)) {
            QVERIFY(page.chooseRadio(radio));
            QTRY_VERIFY(page.on(radio));
        }
        QVERIFY(page.tree.click("assignSave"));
        // The warning is awaited first. Once it shows, Save has made its decision, so an empty
        // list of requests is not just a request that has yet to arrive.
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Pilih Penugasan"_s);
        QVERIFY(page.open());
        QVERIFY(page.saves(90001).isEmpty());
    }

    // Until the agents are in, the agent picker shimmers and Save neither sends nor warns.
    void saveWaitsForTheAgents() {
        AssignPage page;
        // Injected before open(), because the dialog asks for the agents when it is made. The 800
        // ms have to outlast opening, the checks on the shimmer and the click on the disabled
        // Save.
        FakeFault slow = FakeFault::delayed(800ms);
        page.world.backend.injectFault("GET", agentsPath, slow);
        page.open(90002);
        QVERIFY(page.tree.shown("agentBuyerShimmer"));
        QVERIFY(!page.tree.item("assignSave")->property("isEnabled").toBool());
        QVERIFY(page.tree.click("assignSave"));
        // Waiting for the agent's name also gives a wrongly sent save time to show up before the
        // list of requests is checked.
        QTRY_COMPARE(page.pickerText(), u"Putri Ayu"_s);
        QVERIFY(!page.tree.shown("agentBuyerShimmer"));
        QVERIFY(page.saves(90002).isEmpty());
        QVERIFY(!CustomToast::instance().showing());
    }

    // The server's text shows; the dialog keeps the choice and the row stays.
    void failureKeepsTheDialogOpen() {
        AssignPage page;
        FakeFault fault = FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})");
        // One failure only, so the second Save gets the normal answer. The delay of 300 ms keeps
        // the button's ring up long enough for polling to see it.
        fault.times = 1;
        fault.delay = 300ms;
        page.world.backend.injectFault("POST", u"buyer/90002/set-tag"_s, fault);
        page.open(90002);
        QSignalSpy finished(page.dialog.data(), SIGNAL(finished(bool)));
        QVERIFY(page.agentsLoaded());
        QVERIFY(page.chooseRadio(u"assignOnlyMe"_s));
        QVERIFY(page.tree.click("assignSave"));
        QTRY_VERIFY(page.tree.shown("buttonRing"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Server sibuk"_s);
        QVERIFY(page.open());
        QVERIFY(finished.isEmpty());
        QCOMPARE(page.chosen(), u"assignOnlyMe"_s);
        QCOMPARE(page.row(90002)->agentId, std::optional<qint64>(107));

        CustomToast::instance().dismiss();
        // The radio is not clicked again, so this Save works only if the dialog kept the choice:
        // the row goes from agent 107 to 101.
        QVERIFY(page.tree.click("assignSave"));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(page.row(90002)->agentId, std::optional<qint64>(101));
    }

    void closingSendsNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close icon") << u"icon"_s;
        QTest::newRow("outside") << u"outside"_s;
    }
    void closingSendsNothing() {
        QFETCH(QString, how);
        AssignPage page;
        page.open(90002);
        QSignalSpy finished(page.dialog.data(), SIGNAL(finished(bool)));
        // Changes the choice first, so that closing has something to throw away.
        QVERIFY(page.chooseRadio(u"assignOnlyMe"_s));
        if (how == u"icon"_s)
            QVERIFY(page.tree.clickAt(page.inDialog(u"dialogHeaderClose"_s)));
        else
            QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, QPoint(20, 20));
        // Both ways of closing must report finished once with false; true is for an accepted save.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(page.saves(90002).isEmpty());
    }

    // Ids that the server never gave are not sent: none is null, and a kind without its id
    // must be completed first.
    void bodyRefusesMadeUpIds_data() {
        // A choice of 1 sends the group alone, 2 the agent alone, and -1 leaves the choice unset.
        // In the sent columns -1 means that the body has no such id.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("group");
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<qint64>("sentAgent");
        QTest::addColumn<qint64>("sentGroup");
        QTest::addColumn<qint64>("sentTag");
        // Both ids are set here, yet only agent 7 and tag 4 may go out; group 3 is dropped because
        // the choice is 2.
        QTest::newRow("agent drops group")
            << 2 << u"7"_s << u"3"_s << qint64(4) << true << qint64(7) << qint64(-1) << qint64(4);
        QTest::newRow("group drops agent")
            << 1 << u"7"_s << u"3"_s << qint64(-1) << true << qint64(-1) << qint64(3) << qint64(-1);
        QTest::newRow("made-up agent") << 0 << u"-1"_s << QString() << qint64(4) << false
                                       << qint64(-1) << qint64(-1) << qint64(-1);
        QTest::newRow("group without group") << 1 << u"7"_s << QString() << qint64(4) << false
                                             << qint64(-1) << qint64(-1) << qint64(-1);
        QTest::newRow("no choice") << -1 << u"7"_s << u"3"_s << qint64(4) << false << qint64(-1)
                                   << qint64(-1) << qint64(-1);
    }
    void bodyRefusesMadeUpIds() {
        QFETCH(int, choice);
        QFETCH(QString, agent);
        QFETCH(QString, group);
        QFETCH(qint64, tag);
        QFETCH(bool, sent);
        // An empty text becomes a missing key, while "-1" stays a present one, so refusing it is
        // left to assign_choice::body.
        const auto key = [](const QString& text) {
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        };
        AssignSelection selection;
        if (choice >= 0)
            selection.choice = AssignChatEnum(choice);
        selection.agentId = key(agent);
        selection.groupId = key(group);
        const std::optional<AssignBody> body =
            assign_choice::body(selection, tag > 0 ? std::optional<qint64>(tag) : std::nullopt);
        QCOMPARE(body.has_value(), sent);
        // A refused body ends the test here, so the last three columns of those rows are never
        // compared.
        if (!body)
            return;
        const auto id = [](const std::optional<qint64>& value) { return value.value_or(-1); };
        QTEST(id(body->agentId), "sentAgent");
        QTEST(id(body->groupId), "sentGroup");
        QTEST(id(body->tag), "sentTag");
    }

    void screenshots() {
        AssignPage page;
        page.open(90002);
        QVERIFY(page.agentsLoaded());
        // Waits for the name, so that the pictures do not catch the shimmer.
        QTRY_COMPARE(page.pickerText(), u"Putri Ayu"_s);
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            page.tree.screenshot(
                u"conversation_actions_assign_dialog%1.png"_s.arg(dark ? u"_dark"_s : QString()));
        }
        AppTheme::instance().setDark(false);
        // The phone frame has no desktop list: the sheet is made below the window.
        QMetaObject::invokeMethod(page.dialog, "close");
        // Narrowed only after the desktop dialog has been told to close, since the next one needs
        // the phone layout.
        page.tree.resize(400, 720);
        // Opens on agent 104 without a group, so the click on the group radio is what brings up
        // the picker in the picture.
        page.open(90003, 104, -1, page.tree.window()->contentItem());
        QVERIFY(page.chooseRadio(u"assignSpecificGroup"_s));
        QTRY_VERIFY(page.tree.shown("groupBuyerDropdown"));
        page.tree.screenshot(u"conversation_actions_assign_dialog_phone.png"_s);
    }
};

PELNARI_TEST(AssignDialogTest)

#include "test_assign_dialog.moc"
