/*
 * Clicks through the group screens of the real interface in a window over the fake backend, and
 * compares what is shown with what was sent. Objects are found by name in the QML tree. Since
 * dialogs move, lists reload and rows are created late, nearly every step waits for its target
 * before touching it and looks rows up afresh after a reload. The width decides the layout: 1280
 * gives the tabs with tables and dialogs, 500 gives cards and full pages. Some tests also take
 * screenshots in both themes.
 */
#include "agent_page.h"
#include "core/configs/qml/app_theme.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// -1 means there is no such list, which keeps a missing list apart from an empty one with 0 rows.
int countOf(const AgentPage& page, const QString& list) {
    QObject* found = page.tree.find(list);
    return found ? found->property("count").toInt() : -1;
}

// Opens an in-place picker inside `picker` (which folds the other one) and picks its first
// option; the step that failed, or nothing. The dialog moves as a list unfolds: every click
// waits for its target to settle.
QString pickFirst(const AgentPage& page, const QString& picker) {
    // A missing picker leaves the field null as well, so both cases end in the same answer.
    QQuickItem* box = page.tree.item(picker);
    auto* field = box ? box->findChild<QQuickItem*>(u"inPlaceField"_s) : nullptr;
    if (!field)
        return u"no box"_s;
    // The click goes to the field's centre once it has stopped moving; a position read earlier
    // could miss it.
    QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, settledCentre(field));
    QQuickItem* row = nullptr;
    // The first row exists only after the list unfolds, so it is searched for again on every poll.
    // It must also be visible along with its parents. The search stays below this picker, since
    // the other picker's rows carry the same names.
    if (!QTest::qWaitFor(
            [&] {
                QSet<QObject*> seen;
                row = qobject_cast<QQuickItem*>(QmlTree::findBelow(box, u"inPlaceRow0"_s, seen));
                return row && QmlTree::shownUp(row);
            },
            appearLimitMs))
        return u"the list did not open"_s;
    // An empty string is success, so callers compare with QString() and a failing test prints the
    // step that went wrong.
    return page.tree.clickAt(row) ? QString() : u"no row"_s;
}

} // namespace

// The agents-and-groups page with its tabs under each feature state, and the group list,
// detail and form, in the signed-in frame against the fake backend, with their screenshots.
class GroupScreensTest : public QObject {
    Q_OBJECT

private slots:
    // All three are shared by the whole process and outlive the page. The theme matters because a
    // test may end in dark mode, as desktopDetail does, and the next screenshots would come out
    // dark.
    void cleanup() {
        CustomToast::instance().dismiss();
        Confirmation::instance().cancel();
        AppTheme::instance().setDark(false);
    }

    // Each tab offers its list only with its feature; "Add New" opens that tab's form only
    // then.
    void tabsFollowTheFlags_data() {
        QTest::addColumn<QStringList>("features");
        QTest::newRow("both") << QStringList{u"agent"_s, u"group"_s};
        QTest::newRow("group only") << QStringList{u"group"_s};
        QTest::newRow("agent only") << QStringList{u"agent"_s};
    }
    void tabsFollowTheFlags() {
        QFETCH(QStringList, features);
        const bool agents = features.contains(u"agent"_s);
        const bool groups = features.contains(u"group"_s);
        // The hook gets the world from the page's constructor and overwrites the active features
        // in the backend's data, so each row runs with exactly its own list.
        auto page =
            std::make_unique<AgentPage>(1280, 0, u"agentGroupPage"_s, [&](HomeWorld& world) {
                world.backend.world().features.insert(u"active_features"_s,
                                                      QJsonArray::fromStringList(features));
            });
        // The list and the notice exclude each other. With only "group" active, agents is false:
        // the agent list must be hidden and the notice visible.
        QTRY_COMPARE(page->tree.shown(u"agentListScreen"_s), agents);
        QCOMPARE(page->tree.shownItem(u"featureNotAvailable"_s) != nullptr, !agents);
        // The button can be clicked in either case; without the feature the click must simply lead
        // nowhere.
        QVERIFY(page->tree.click(u"agentGroupAddNew"_s));
        if (agents)
            QTRY_VERIFY(page->tree.shown(u"addAgentDialog"_s));
        else
            QVERIFY(!page->tree.find(u"addAgentDialog"_s));
        // The agent form has to be gone before the tabs behind it are clicked.
        if (agents) {
            QVERIFY(page->tree.clickAt(page->tree.shownItem(u"dialogHeaderClose"_s)));
            QTRY_VERIFY(!page->tree.find(u"addAgentDialog"_s));
        }

        QVERIFY(page->tree.click(u"agentGroupTabGroup"_s));
        // The same pair of checks for the second tab, now governed by the other feature.
        QTRY_COMPARE(page->tree.shown(u"groupScreen"_s), groups);
        QCOMPARE(page->tree.shownItem(u"featureNotAvailable"_s) != nullptr, !groups);
        // One button serves both tabs, so after the switch it has to open the group form and no
        // longer the agent form.
        QVERIFY(page->tree.click(u"agentGroupAddNew"_s));
        if (groups)
            QTRY_VERIFY(page->tree.shown(u"addGroupDialog"_s));
        else
            QVERIFY(!page->tree.find(u"addGroupDialog"_s));
        // Only the row without the group feature can show this picture.
        if (!groups)
            page->tree.screenshot(u"groups_desktop_unavailable.png"_s);
    }

    // A group made with a store, an existing group edited (its agents stay, in the order the
    // backend lists them), and the new group deleted.
    void createEditDelete() {
        AgentPage page(1280, 0, u"agentGroupPage"_s);
        QVERIFY(page.tree.click(u"agentGroupTabGroup"_s));
        QTRY_COMPARE(countOf(page, u"groupTableList"_s), 5);
        page.tree.screenshot(u"groups_desktop.png"_s);
        // The theme is switched back right after the picture, so the later ones in this test are
        // light again.
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"groups_desktop_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.click(u"agentGroupAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"addGroupDialog"_s));
        // Both pickers are awaited before typing and picking, because the form shows before they
        // do.
        QTRY_VERIFY(page.tree.shown(u"groupAgentPicker"_s));
        QTRY_VERIFY(page.tree.shown(u"groupStorePicker"_s));
        page.setText(u"groupNameField"_s, u"Tim Promo"_s);
        page.setText(u"groupInformationField"_s, u"Promo akhir tahun"_s);
        QCOMPARE(pickFirst(page, u"groupStorePicker"_s), QString());
        page.tree.screenshot(u"groups_desktop_add.png"_s);
        QVERIFY(page.tree.click(u"addGroupSave"_s));
        QTRY_VERIFY(!page.tree.find(u"addGroupDialog"_s));
        // The body proves what the form collected: no agent was picked, so an empty array is sent,
        // and the picked first store is 501.
        const QJsonObject created = page.bodiesTo("POST", u"groups/create"_s).last();
        QCOMPARE(created.value(u"group_name"_s).toString(), u"Tim Promo"_s);
        QCOMPARE(created.value(u"agent_id"_s).toArray(), QJsonArray());
        QCOMPARE(created.value(u"store_id"_s).toArray(), QJsonArray{501});
        // The new row has to turn up without the test asking for a reload.
        QTRY_VERIFY(page.rowNamed(u"groupRow"_s, "groupRowName", u"Tim Promo"_s));

        // The row is found by its name, then its edit part is clicked; the position of the row in
        // the table does not matter.
        QVERIFY(page.clickPartOfRow(u"groupRow"_s, "groupRowName", u"CS Pagi"_s, "groupRowEdit"));
        QTRY_VERIFY(page.tree.shown(u"addGroupDialog"_s));
        // For an existing group Save stays disabled until the group's agents have been read.
        // Clicking before that would send nothing.
        QTRY_VERIFY(page.tree.find(u"addGroupSave"_s)->property("isEnabled").toBool());
        QTRY_COMPARE(page.tree.text(u"groupNameField"_s), u"CS Pagi"_s);
        page.tree.screenshot(u"groups_desktop_edit.png"_s);
        // Only the information is changed. The agents 104, 105, 102 and the stores 501, 601 must
        // therefore come back in the request although nobody touched them.
        page.setText(u"groupInformationField"_s, u"Shift pagi baru"_s);
        QVERIFY(page.tree.click(u"addGroupSave"_s));
        QTRY_VERIFY(!page.tree.find(u"addGroupDialog"_s));
        const QJsonObject edited = page.bodiesTo("PUT", u"groups/1"_s).last();
        QCOMPARE(edited.value(u"agent_id"_s).toArray(), (QJsonArray{104, 105, 102}));
        QCOMPARE(edited.value(u"store_id"_s).toArray(), (QJsonArray{501, 601}));
        QCOMPARE(edited.value(u"description"_s).toString(), u"Shift pagi baru"_s);

        // The list reads itself again after the edit: the row is taken once it is back whole.
        QQuickItem* row = nullptr;
        // The row is fetched anew on every try and never kept across the reload, which can destroy
        // the old items and leave a pointer to them dangling.
        QTRY_VERIFY((row = page.rowNamed(u"groupRow"_s, "groupRowName", u"Tim Promo"_s)) &&
                    page.partShown(row, "groupRowDelete"));
        QVERIFY(page.clickPart(row, "groupRowDelete"));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        // The question names the group, which confirms that the click reached the right row.
        QCOMPARE(page.tree.text(u"deleteMessage"_s), u"Hapus Tim Promo"_s);
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        QTRY_VERIFY(!page.rowNamed(u"groupRow"_s, "groupRowName", u"Tim Promo"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Grup dihapus"_s);
    }

    // Save over the table acts on the dialog alone: the group row under the button neither
    // opens its agents nor ticks.
    void saveOverRowLeavesRowBeneath() {
        // Enough groups for the table to reach under the dialog's Save.
        AgentPage page(1280, 0, u"agentGroupPage"_s, [](HomeWorld& world) {
            // Three groups join the five that are there already, which makes the 8 rows awaited
            // below. They have no agents and no stores.
            for (const QString& name : {u"Tim Promo"_s, u"Tim Grosir"_s, u"Tim Retur"_s})
                world.backend.world().groups.insert(QJsonObject{{u"group_name"_s, name},
                                                                {u"description"_s, QString()},
                                                                {u"user_id"_s, 101},
                                                                {u"agent_ids"_s, QJsonArray()},
                                                                {u"store_ids"_s, QJsonArray()}});
        });
        QVERIFY(page.tree.click(u"agentGroupTabGroup"_s));
        QTRY_COMPARE(countOf(page, u"groupTableList"_s), 8);
        QVERIFY(page.tree.click(u"agentGroupAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"addGroupDialog"_s));
        QTRY_VERIFY(page.tree.shown(u"groupStorePicker"_s));
        page.setText(u"groupNameField"_s, u"Tim Malam"_s);
        page.setText(u"groupInformationField"_s, u"Shift malam baru"_s);
        QCOMPARE(pickFirst(page, u"groupStorePicker"_s), QString());
        // The button must be live before the click, otherwise nothing would be saved and the
        // dialog would stay.
        QTRY_VERIFY(page.tree.find(u"addGroupSave"_s)->property("isEnabled").toBool());
        // The place is kept as a point in the window, because the row beneath has to be looked up
        // at exactly the spot where the click lands.
        const QPoint save = settledCentre(page.tree.item(u"addGroupSave"_s));
        // The reload after the save may destroy this row. A QPointer then turns null, where a
        // plain pointer would dangle.
        const QPointer<QQuickItem> beneath = page.rowAt(u"groupRow"_s, save);
        // Without a row at that spot the test would pass without having tested anything.
        QVERIFY2(beneath.data(), "no group row lies under Save");

        // The click goes to the window rather than to the button, so it takes the normal way
        // through whatever lies on top of each other there.
        QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, save);
        QVERIFY(!page.tree.find(u"groupDetailScreen"_s));
        // First check, right after the click, while the row still exists and may be read directly.
        QVERIFY(!beneath->property("selected").toBool());
        QTRY_VERIFY(!page.tree.find(u"addGroupDialog"_s));
        // Second check, after the dialog has closed. A row that is gone counts as not ticked.
        QVERIFY(!beneath || !beneath->property("selected").toBool());
        QCOMPARE(page.bodiesTo("POST", u"groups/create"_s).size(), 1);
        // The saved group is in the table, so the list has been read again; the detail must not
        // have opened in the meantime either.
        QTRY_VERIFY(page.rowNamed(u"groupRow"_s, "groupRowName", u"Tim Malam"_s));
        QVERIFY(!page.tree.find(u"groupDetailScreen"_s));
    }

    // A row opens its group's agents in place of the list; "Return" brings the list back.
    void desktopDetail() {
        AgentPage page(1280, 0, u"agentGroupPage"_s);
        QVERIFY(page.tree.click(u"agentGroupTabGroup"_s));
        QQuickItem* row = nullptr;
        // Setting the pointer inside the condition repeats the search until the row is there.
        QTRY_VERIFY((row = page.rowNamed(u"groupRow"_s, "groupRowName", u"CS Pagi"_s)));
        QVERIFY(page.clickPart(row, "groupRowAgents"));
        QTRY_VERIFY(page.tree.shown(u"groupDetailScreen"_s));
        // The title joins the group's name and its agent count, here 3.
        QCOMPARE(page.tree.text(u"groupDetailTitle"_s), u"CS Pagi (3 Agen)"_s);
        // Any count from 0 up will do; only -1, no table at all, keeps the wait going.
        QTRY_COMPARE(countOf(page, u"agentTableList"_s) >= 0, true);
        page.tree.screenshot(u"groups_desktop_detail.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"groups_desktop_detail_dark.png"_s);
        QVERIFY(page.tree.click(u"groupDetailReturn"_s));
        // The detail must be removed from the tree, not just hidden, and the list be back with its
        // five groups.
        QTRY_VERIFY(!page.tree.find(u"groupDetailScreen"_s));
        QTRY_COMPARE(countOf(page, u"groupTableList"_s), 5);
    }

    // Taking one agent out of a group asks and tells in each layout's own words.
    void removeAgentTexts_data() {
        // The same action is worded in two ways: the wide layout mentions the group in both texts,
        // the phone in neither.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("told");
        QTest::newRow("desktop") << 1280 << u"Hapus Agus Pratama dari grup?"_s
                                 << u"Agen dihapus dari grup"_s;
        QTest::newRow("phone") << 500 << u"Hapus Agus Pratama?"_s << u"Agen dihapus"_s;
    }
    void removeAgentTexts() {
        QFETCH(int, width);
        QFETCH(QString, question);
        QFETCH(QString, told);
        // The width picks the start page as well: on a phone the groups have a page of their own,
        // reached through tile 1, while the wide window starts on the shared page and needs its
        // tab clicked.
        const bool phone = width < 600;
        AgentPage page(width, phone ? 1 : 0, phone ? u"groupMobileScreen"_s : u"agentGroupPage"_s);
        QQuickItem* card = nullptr;
        if (phone) {
            QTRY_COMPARE(countOf(page, u"groupCardList"_s), 5);
            // The same part name is given twice: once to find the card by its text, once as the
            // part to click, since a tap on the name opens the group.
            QVERIFY(page.clickPartOfRow(u"groupItem"_s, "groupItemName", u"CS Pagi"_s,
                                        "groupItemName"));
            QTRY_VERIFY(page.tree.shown(u"groupDetailMobilePage"_s));
            QTRY_VERIFY((card = page.rowNamed(u"agentItem"_s, "agentItemName", u"Agus Pratama"_s)));
            QVERIFY(page.clickPart(card, "agentItemDelete"));
        } else {
            QVERIFY(page.tree.click(u"agentGroupTabGroup"_s));
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = page.rowNamed(u"groupRow"_s, "groupRowName", u"CS Pagi"_s)));
            QVERIFY(page.clickPart(row, "groupRowAgents"));
            QTRY_VERIFY(page.tree.shown(u"groupDetailScreen"_s));
            // The agent tab's table, hidden behind, has rows of the same names.
            const auto shownRow = [&]() -> QQuickItem* {
                for (int index = 0; index < 25; ++index)
                    for (QQuickItem* row : QmlTree::shownBelow(
                             page.tree.item(u"groupDetailScreen"_s), u"agentRow%1"_s.arg(index)))
                        if (row->findChild<QQuickItem*>(u"agentRowName"_s)->property("text") ==
                            u"Agus Pratama"_s)
                            return row;
                return nullptr;
            };
            QTRY_VERIFY((card = shownRow()));
            QVERIFY(page.clickPart(card, "agentRowDelete"));
        }
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        // The text is read before confirming, because the question closes with the answer.
        QCOMPARE(page.tree.text(u"deleteMessage"_s), question);
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        QTRY_COMPARE(CustomToast::instance().message(), told);
        // On the phone the agent's card is also expected to go, which shows that the list followed
        // the removal.
        if (phone)
            QTRY_VERIFY(!page.rowNamed(u"agentItem"_s, "agentItemName", u"Agus Pratama"_s));
    }

    // At 500 pixels: the group cards, a group's agents on a page of their own, the form.
    void phoneGroups() {
        // Tile 1 of the management sheet leads to the groups.
        AgentPage page(500, 1, u"groupMobileScreen"_s);
        QTRY_COMPARE(countOf(page, u"groupCardList"_s), 5);
        page.tree.screenshot(u"groups_phone.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"groups_phone_dark.png"_s);
        AppTheme::instance().setDark(false);
        // The first card is drawn after the list holds it.
        WAIT_FOUND(page.tree.item(u"groupItem0"_s));
        // The tap goes to the name inside the card, the part that opens the group.
        QVERIFY(page.tree.clickAt(
            page.tree.item(u"groupItem0"_s)->findChild<QQuickItem*>(u"groupItemName"_s)));
        QTRY_VERIFY(page.tree.shown(u"groupDetailMobilePage"_s));
        // One card for each of the group's three agents.
        QTRY_COMPARE(countOf(page, u"groupDetailCards"_s), 3);
        page.tree.screenshot(u"groups_phone_detail.png"_s);
        QVERIFY(page.tree.click(u"appBarBack"_s));
        // The group's page has to be gone before the list's own "Add New" is clicked.
        QTRY_VERIFY(!page.tree.find(u"groupDetailMobilePage"_s));
        QVERIFY(page.tree.click(u"groupAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"addGroupMobilePage"_s));
        // The picture is taken once the picker is there, so that it shows the form filled out.
        QTRY_VERIFY(page.tree.shown(u"groupAgentPicker"_s));
        page.tree.screenshot(u"groups_phone_add.png"_s);
    }

    // At 500 pixels a card of a group's agents opens that agent's form with the loaded groups
    // as options; saving him out of the group takes his card off and lowers the count, saving
    // him in it keeps both. The page reads its agents again either way.
    void phoneDetailEdit_data() {
        // The agent starts in groups 1 and 5, and group 1 is open. Without 1 the save sends [5]
        // and 3 cards become 2; otherwise it sends [1, 5] and the 3 cards stay.
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QJsonArray>("sentGroups");
        QTest::addColumn<int>("cards");
        QTest::newRow("taken out of the group") << true << QJsonArray{5} << 2;
        QTest::newRow("kept in the group") << false << QJsonArray{1, 5} << 3;
    }
    void phoneDetailEdit() {
        QFETCH(bool, leave);
        QFETCH(QJsonArray, sentGroups);
        QFETCH(int, cards);
        AgentPage page(500, 1, u"groupMobileScreen"_s);
        QTRY_COMPARE(countOf(page, u"groupCardList"_s), 5);
        QVERIFY(
            page.clickPartOfRow(u"groupItem"_s, "groupItemName", u"CS Pagi"_s, "groupItemName"));
        QTRY_VERIFY(page.tree.shown(u"groupDetailMobilePage"_s));
        QTRY_COMPARE(countOf(page, u"groupDetailCards"_s), 3);
        // The count in the title at the start, to be compared with the one after the save.
        QCOMPARE(page.tree.shownItem(u"appBarTitle"_s)->property("text").toString(),
                 u"CS Pagi (3 Agen)"_s);

        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = page.rowNamed(u"agentItem"_s, "agentItemName", u"Agus Pratama"_s)));
        // A tap on the email, not on the delete part, opens the agent's form.
        QVERIFY(page.clickPart(card, "agentItemEmail"));
        QTRY_VERIFY(page.tree.shown(u"addAgentMobilePage"_s));
        // Waits until the form is filled with this agent, since it can be visible before that.
        QTRY_COMPARE(page.tree.text(u"agentNameField"_s), u"Agus Pratama"_s);
        QObject* picker = page.tree.find(u"agentGroupPicker"_s);
        // All five groups are on offer, although the form was opened from inside one of them, and
        // the agent's two are already chosen.
        QCOMPARE(picker->property("items").toList().size(), 5);
        QCOMPARE(picker->property("chosenKeys").toList(), (QVariantList{1, 5}));
        page.tree.screenshot(u"groups_phone_detail_edit.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"groups_phone_detail_edit_dark.png"_s);
        AppTheme::instance().setDark(false);
        if (leave) {
            // The first chip stands for the first chosen group. Its text is checked before the
            // removal, so that the right group is taken away.
            WAIT_FOUND(page.tree.item(u"inPlaceChip0"_s));
            QQuickItem* chip = page.tree.item(u"inPlaceChip0"_s);
            QCOMPARE(chip->property("text").toString(), u"CS Pagi"_s);
            QVERIFY(page.clickPart(chip, "chipRemove"));
            // The choice must have changed before Save is clicked, or the old groups would be
            // sent.
            QTRY_COMPARE(picker->property("chosenKeys").toList(), QVariantList{5});
        }
        // Taken just before the save, so the comparison below is met only by a read that follows
        // it.
        const int before = int(page.world.backend.requestsTo(u"user/list"_s).size());
        QVERIFY(page.tree.click(u"addAgentSave"_s));
        QTRY_VERIFY(!page.tree.find(u"addAgentMobilePage"_s));

        const QJsonObject sent = page.bodiesTo("PUT", u"user/update"_s).last();
        // The email was not edited and still has to be in the request, next to the group list
        // under test.
        QCOMPARE(sent.value(u"email"_s).toString(), u"agus.pratama@toko-contoh.test"_s);
        QCOMPARE(sent.value(u"group_id"_s).toArray(), sentGroups);
        QTRY_VERIFY(page.world.backend.requestsTo(u"user/list"_s).size() > before);
        // The cards are counted after the reload has begun. The wait covers the time until its
        // answer has been shown.
        QTRY_COMPARE(countOf(page, u"groupDetailCards"_s), cards);
        QCOMPARE(page.rowNamed(u"agentItem"_s, "agentItemName", u"Agus Pratama"_s) != nullptr,
                 !leave);
        // The title has to agree with the cards: "CS Pagi (2 Agen)" when he left, "CS Pagi (3
        // Agen)" when he stayed.
        QCOMPARE(page.tree.shownItem(u"appBarTitle"_s)->property("text").toString(),
                 u"CS Pagi (%1 Agen)"_s.arg(cards));
        // Closing the form leads back to the group's page, not to the list of groups.
        QTRY_VERIFY(page.tree.shown(u"groupDetailMobilePage"_s));
        // "Save" sits over the home frame's bottom bar: the tap must not reach it.
        QVERIFY(!page.tree.shown(u"menuMainTile1"_s));
        if (leave)
            page.tree.screenshot(u"groups_phone_detail_after_edit.png"_s);
    }
};

PELNARI_TEST(GroupScreensTest)
#include "test_group_screens.moc"
