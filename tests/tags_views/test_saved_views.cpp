/*
 * Drives a desktop inbox page through its saved views and checks each result in three places: the
 * form's values, the requests the list sends, and the rows the fake backend stores. The first two
 * tests call the form's conversion functions directly, with no page. The others build a fresh
 * ListPage, open the panel through openViews and act by clicks and keys, then wait for the screen
 * to settle before they read the backend. Toast, confirmation and theme are shared singletons, so
 * cleanup resets them between tests.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "inbox/view_form.h"
#include "list_page.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Names of their own: the test area builds its files together.
namespace {

// A row's title, or nothing while the list that makes it has not arrived.
QString titleOf(const ListPage& page, const QString& row) {
    // The item is looked up afresh on each call, so a QTRY_COMPARE around this keeps retrying
    // while rows are rebuilt instead of holding a stale pointer.
    QQuickItem* item = page.tree.item(row);
    return item ? item->property("title").toString() : QString();
}

// The seeded user with just the role changed; role 4 is what the panel treats as an agent.
UserEntity viewsAgent() {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = 4;
    return user;
}

// The views panel, opened from the actions menu the way the user opens it.
bool openViews(const ListPage& page) {
    // The menu entry appears some time after the click, so the second click must wait for it. A
    // failed step ends the chain with false, and the caller's QVERIFY reports it.
    if (!page.tree.click("actionsChatButton") ||
        !QTest::qWaitFor([&] { return page.tree.shown("actionsViews"); }, appearLimitMs))
        return false;
    // This waits for a fixed view's row, not for the saved views. A test that needs viewItem0 has
    // to wait for it separately.
    return page.tree.click("actionsViews") &&
           QTest::qWaitFor([&] { return page.tree.shown("viewMainItem0"); }, appearLimitMs);
}

// Keys go to whichever item has focus in the window, so the field must be clicked first. Each
// character is narrowed to Latin-1, which limits the text to that range.
void typeViewName(QQuickWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The name's input itself: its counter makes the field taller than the box.
bool clickViewName(const ListPage& page) {
    // Clicking the centre of the whole field could miss the box, so the click is aimed at the
    // inner input. False when the form is not there yet.
    QQuickItem* field = page.tree.item("viewFormName");
    return field && page.tree.clickAt(field->findChild<QQuickItem*>("inputText"));
}

// Read straight from the backend's table, so it shows what was really saved and not what the panel
// displays.
QList<QJsonObject> storedViews(const ListPage& page) {
    return page.world.backend.world().views.rows();
}

// The list being searched is a temporary, so the match is copied into a static that outlives it.
// Each successful call overwrites that one object: a pointer from an earlier call then shows the
// newer row. Copy out the values you need before calling again. Null when no row has the name.
const QJsonObject* storedView(const ListPage& page, const QString& name) {
    static QJsonObject found;
    for (const QJsonObject& row : storedViews(page))
        if (row.value(u"view_name"_s).toString() == name)
            return &(found = row);
    return nullptr;
}

} // namespace

// The saved views in the desktop left column and their form, against the fake backend.
class SavedViewsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed and
    // returned early, for instance between setDark(true) and setDark(false).
    void cleanup() {
        CustomToast::instance().dismiss();
        if (Confirmation::instance().showing())
            Confirmation::instance().cancel();
        AppTheme::instance().setDark(false);
    }

    // What Save sends after a series of choices ("me", "group", "agent"; "g:<key>" picks a
    // group) on a new or a loaded view; an empty share_to means refused.
    void formSends_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shareTo");
        QTest::addColumn<qint64>("groupId");
        QTest::addColumn<qint64>("agentId");
        // An empty "loaded" makes formSends pass no view at all, which is the new-view case.
        const QString fresh;
        QTest::newRow("only me") << fresh << QStringList{u"me"_s} << u"me"_s << -1LL << 77LL;
        QTest::newRow("me then group")
            << fresh << QStringList{u"me"_s, u"group"_s, u"g:3"_s} << u"group"_s << 3LL << -1LL;
        // Coming back to group does not bring back the earlier pick: choosing agent dropped group
        // 3, so the last step leaves a group choice with no group and the form is refused.
        QTest::newRow("group, agent, group again")
            << fresh << QStringList{u"group"_s, u"g:3"_s, u"agent"_s, u"group"_s} << QString()
            << -1LL << -1LL;
        QTest::newRow("group then me")
            << fresh << QStringList{u"group"_s, u"g:3"_s, u"me"_s} << u"me"_s << -1LL << 77LL;
        QTest::newRow("nothing chosen") << fresh << QStringList{} << QString() << -1LL << -1LL;
        // No step is taken, so the agent must come from the loaded view: 102, not the user's own
        // 77.
        QTest::newRow("loaded agent kept")
            << u"agent"_s << QStringList{} << u"agent"_s << -1LL << 102LL;
        // The loaded view does carry agent 102, yet an unrecognised share_to counts as no choice
        // and is refused.
        QTest::newRow("loaded unknown share_to")
            << u"someone"_s << QStringList{} << QString() << -1LL << -1LL;
    }
    void formSends() {
        QFETCH(QString, loaded);
        QFETCH(QStringList, steps);
        QFETCH(QString, shareTo);
        QFETCH(qint64, groupId);
        QFETCH(qint64, agentId);
        std::optional<ViewItemEntity> view;
        if (!loaded.isEmpty()) {
            view = ViewItemEntity{};
            // The same id, agent and opened flag are used for each loaded row; share_to is what
            // varies.
            view->viewId = 3;
            view->shareTo = loaded;
            view->agentId = 102;
            view->messageOpened = true;
        }
        ViewForm::Values values = ViewForm::valuesOf(view);
        for (const QString& step : steps) {
            // "g:3" becomes group "3". It is set directly on the selection, as a pick from the
            // dropdown would follow the choice of group.
            if (step.startsWith(u"g:"_s))
                values.selection.groupId = step.mid(2);
            else
                values.selection = assign_choice::choose(
                    values.selection,
                    step == u"me"_s
                        ? AssignChatEnum::me
                        : (step == u"group"_s ? AssignChatEnum::group : AssignChatEnum::agent),
                    77);
        }
        // A single space is passed as the name and expected back unchanged, so viewOf neither
        // trims nor refuses it. A refusal here can therefore come only from the assignment.
        const std::optional<ViewItemEntity> sent = ViewForm::viewOf(values, u" "_s);
        QCOMPARE(sent.has_value(), !shareTo.isEmpty());
        if (!sent)
            return;
        QCOMPARE(sent->shareTo.value_or(QString()), shareTo);
        // -1 in the data stands for an id that is not set, which value_or turns into a comparable
        // number.
        QCOMPARE(sent->groupId.value_or(-1), groupId);
        QCOMPARE(sent->agentId.value_or(-1), agentId);
        QCOMPARE(sent->viewName, u" "_s);
        // A loaded view keeps its id, so saving edits it; a new one has none.
        QCOMPARE(sent->viewId, view ? view->viewId : std::nullopt);
        QCOMPARE(sent->messageOpened, view.has_value());
        QCOMPARE(sent->shareToOther, false);
    }

    // A view shared with others saves without an assignment, with the ids it was loaded with.
    void sharedViewNeedsNoAssignment() {
        ViewItemEntity view;
        view.viewId = 2;
        view.shareToOther = true;
        view.groupId = 1;
        const std::optional<ViewItemEntity> sent =
            ViewForm::viewOf(ViewForm::valuesOf(view), u"CS Pagi"_s);
        QVERIFY(sent);
        QCOMPARE(sent->shareTo, std::nullopt);
        QCOMPARE(sent->groupId, 1);
        QCOMPARE(sent->shareToOther, true);
    }

    // A fixed view, a saved view and Reset change only the view of the query: tags and
    // sentiment go, status, stores and search stay; the list returns and the menu shows
    // whether a view is applied.
    void choosingSetsOnlyTheView_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("viewId");
        QTest::newRow("assigned to me") << u"viewMainItem-1"_s << u"-1"_s;
        QTest::newRow("saved view") << u"viewItem0"_s << u"1"_s;
        QTest::newRow("reset") << u"viewsReset"_s << QString();
    }
    void choosingSetsOnlyTheView() {
        QFETCH(QString, row);
        QFETCH(QString, viewId);
        ListPage page;
        // The query starts on view 2, which none of the data rows choose, so each of them has to
        // change it.
        ConversationParam filtered = page.buyers->state().param.setViewId(2);
        filtered.search = u"Pus"_s;
        filtered.status = u"unread"_s;
        filtered.storeIds = QStringList{u"7001"_s};
        filtered.tagIds = QStringList{u"3"_s};
        filtered.sentiment = u"negative"_s;
        awaitTask(page.buyers->getConversationList(filtered));
        // Waits until the filtered request has reached the backend. Otherwise the tags could seem
        // cleared later when they had never been sent.
        QTRY_COMPARE(page.lastValue(u"tags"_s), u"[3]"_s);

        QVERIFY(openViews(page));
        QVERIFY(!page.tree.shown("buyerList"));
        QTRY_VERIFY(page.tree.shown("viewItem0"));
        // Counted after the panel is open, so the increase of one belongs to the click on the row.
        const qsizetype before = page.listRequests();
        QVERIFY(page.tree.click(row));
        QTRY_VERIFY(page.tree.shown("buyerList"));
        QTRY_COMPARE(page.listRequests(), before + 1);
        // viewItem0 sends "1": the number in a saved row's name is its position, not the view's
        // id. Reset sends no id.
        QCOMPARE(page.lastValue(u"view_id"_s), viewId);
        QCOMPARE(page.lastValue(u"status"_s), u"unread"_s);
        QCOMPARE(page.lastValue(u"store_id"_s), u"[7001]"_s);
        QCOMPARE(page.lastValue(u"search"_s), u"Pus"_s);
        QCOMPARE(page.lastValue(u"tags"_s), QString());
        QCOMPARE(page.lastValue(u"sentiment"_s), QString());
        // The fixed view "-1" counts as applied just like a saved one; only the empty id of Reset
        // does not.
        QCOMPARE(page.tree.find("buyerListDriver")->property("viewApplied").toBool(),
                 !viewId.isEmpty());

        // The chosen view is marked when the panel opens again.
        QVERIFY(openViews(page));
        if (row != u"viewsReset"_s) {
            // The rows are made anew as the panel's lists arrive.
            QTRY_VERIFY(page.tree.item(row) && page.tree.item(row)->property("selected").toBool());
        } else {
            // Both rows must exist before they are asserted unselected, since the next lines use
            // the items without a null check.
            QTRY_VERIFY(page.tree.shown("viewItem0") && page.tree.shown("viewMainItem0"));
            QVERIFY(!page.tree.item("viewMainItem0")->property("selected").toBool());
            QVERIFY(!page.tree.item("viewItem0")->property("selected").toBool());
        }
    }

    // An Agent has the fixed views and Reset only; the close icon returns without a load.
    void agentSeesOnlyTheFixedViews() {
        ListPage page(viewsAgent());
        QVERIFY(openViews(page));
        // Once a fixed row is up the panel has been built, so the checks that other parts are
        // absent mean something.
        QTRY_VERIFY(page.tree.shown("viewMainItem-2"));
        QVERIFY(page.tree.shown("viewsReset"));
        QVERIFY(!page.tree.shown("viewUserList"));
        QVERIFY(!page.tree.shown("viewsAddNew"));
        // The baseline for the close icon: returning to the list must leave this count as it is.
        const qsizetype before = page.listRequests();
        QVERIFY(page.tree.click("viewsClose"));
        QTRY_VERIFY(page.tree.shown("buyerList"));
        QCOMPARE(page.listRequests(), before);
    }

    // Add New saves a view for a group, Edit renames it and ticks Unread keeping the rest,
    // Delete removes it after the question; each returns to a reloaded list with a toast.
    void createEditAndDelete() {
        ListPage page;
        QVERIFY(openViews(page));
        QTRY_VERIFY(page.tree.shown("viewItem0"));
        page.tree.screenshot(u"tags_views_views_screen.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"tags_views_views_screen_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.click("viewsAddNew"));
        QTRY_VERIFY(page.tree.shown("addViewScreen"));
        QCOMPARE(page.tree.text("viewFormTitle"), u"Tambah Tampilan Chat"_s);
        // Nothing typed, then nothing chosen: refused with their texts, nothing sent.
        QVERIFY(page.tree.click("viewFormSave"));
        // The name is checked before the assignment, so with both empty this text comes first.
        QTRY_COMPARE(CustomToast::instance().message(), u"Nama Tampilan tidak boleh kosong"_s);
        QVERIFY(clickViewName(page));
        typeViewName(page.tree.window(), u"Grup Sore ABCDEFGH"_s);
        // 18 characters are typed and the field keeps 15, "Grup Sore ABCDE". Waiting for the
        // counter also makes sure the keys have been handled before Save.
        QTRY_COMPARE(page.tree.text("inputCounter"), u"15/15"_s);
        QVERIFY(page.tree.click("viewFormSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Pilih Penugasan"_s);

        QVERIFY(page.tree.click("viewFormSpecificGroup"));
        QTRY_VERIFY(page.tree.shown("groupBuyerDropdown"));
        QObject* form = page.tree.find("viewForm");
        // Calls the form's own function with the group id instead of clicking through the
        // dropdown's entries.
        QMetaObject::invokeMethod(form, "pickGroup", Q_ARG(QString, u"1"_s));
        // Takes the refusal toast off the screen before the pictures are made.
        CustomToast::instance().dismiss();
        QTRY_VERIFY(!CustomToast::instance().showing());
        page.tree.screenshot(u"tags_views_view_form.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"tags_views_view_form_dark.png"_s);
        AppTheme::instance().setDark(false);
        QVERIFY(page.tree.click("viewFormSave"));
        QTRY_VERIFY(page.tree.shown("viewsScreen"));
        QTRY_COMPARE(CustomToast::instance().message(), u"View ditambahkan"_s);
        const QJsonObject* added = storedView(page, u"Grup Sore ABCDE"_s);
        QVERIFY(added);
        QCOMPARE(added->value(u"share_to"_s).toString(), u"group"_s);
        QCOMPARE(added->value(u"group_id"_s).toInteger(), 1);
        // Sharing with a group stores the agent as null.
        QVERIFY(added->value(u"agent_id"_s).isNull());
        QCOMPARE(added->value(u"message_opened"_s).toBool(), false);
        // Taken by value now, because the next successful storedView call overwrites the object
        // behind "added".
        const qint64 id = added->value(u"view_id"_s).toInteger();
        // The new view is expected as the last row: with four stored views it would be viewItem3.
        const QString row = u"viewItem%1"_s.arg(storedViews(page).size() - 1);
        QTRY_COMPARE(titleOf(page, row), u"Grup Sore ABCDE"_s);

        // "viewItem" has eight letters, so this leaves the position, which the row's menu, Edit
        // and Delete items carry as well.
        const QString index = row.mid(8);
        QVERIFY(page.tree.click(u"viewItemMenu"_s + index));
        QTRY_VERIFY(page.tree.shown(u"viewItemEdit"_s + index));
        QVERIFY(page.tree.click(u"viewItemEdit"_s + index));
        QTRY_VERIFY(page.tree.shown("addViewScreen"));
        QCOMPARE(page.tree.text("viewFormTitle"), u"Edit Tampilan Chat"_s);
        // The group is not picked again in this edit. The picker showing means the saved group
        // choice has been loaded, and group_id must still be 1 after saving.
        QTRY_VERIFY(page.tree.item("viewFormGroupPicker") &&
                    page.tree.item("viewFormGroupPicker")->isVisible());
        QVERIFY(clickViewName(page));
        // Keys sent before the input has focus would be lost to another item.
        QTRY_VERIFY(
            page.tree.item("viewFormName")->findChild<QQuickItem*>("inputText")->hasActiveFocus());
        // The click puts the cursor somewhere inside the text, so End comes first. Six backspaces
        // then take off "ABCDE" and the space before it, leaving "Grup Sore".
        QTest::keyClick(page.tree.window(), Qt::Key_End);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(page.tree.window(), Qt::Key_Backspace);
        // Clicking the label, not the box, must tick Unread too.
        QVERIFY(page.tree.click("viewFormUnreadLabel"));
        QVERIFY(page.tree.click("viewFormSave"));
        QTRY_VERIFY(page.tree.shown("viewsScreen"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Perubahan disimpan"_s);
        const QJsonObject* edited = storedView(page, u"Grup Sore"_s);
        QVERIFY(edited);
        // The same id shows that the row was updated in place and not added a second time.
        QCOMPARE(edited->value(u"view_id"_s).toInteger(), id);
        QCOMPARE(edited->value(u"message_opened"_s).toBool(), true);
        QCOMPARE(edited->value(u"group_id"_s).toInteger(), 1);
        QTRY_COMPARE(titleOf(page, row), u"Grup Sore"_s);

        QVERIFY(page.tree.click(u"viewItemMenu"_s + index));
        QTRY_VERIFY(page.tree.shown(u"viewItemDelete"_s + index));
        QVERIFY(page.tree.click(u"viewItemDelete"_s + index));
        // Nothing is deleted until the question is answered; submit stands for the user's yes.
        QTRY_VERIFY(Confirmation::instance().showing());
        QCOMPARE(Confirmation::instance().message(), u"Hapus Grup Sore"_s);
        Confirmation::instance().submit();
        QTRY_COMPARE(CustomToast::instance().message(), u"Grup Sore dihapus"_s);
        QVERIFY(!storedView(page, u"Grup Sore"_s));
        // Rows are named by position, so with one view fewer the highest number disappears.
        QTRY_VERIFY(!page.tree.find(row));
    }

    // A name in use is refused by the backend; the fixed text shows and the form stays.
    void duplicateNameKeepsTheForm() {
        ListPage page;
        QVERIFY(openViews(page));
        QVERIFY(page.tree.click("viewsAddNew"));
        QTRY_VERIFY(page.tree.shown("addViewScreen"));
        QVERIFY(clickViewName(page));
        // This name is already among the backend's seeded views, which the test relies on.
        typeViewName(page.tree.window(), u"CS Pagi"_s);
        // With an assignment chosen the form passes its own checks, so the request goes out and
        // the refusal comes from the backend.
        QVERIFY(page.tree.click("viewFormOnlyMe"));
        const qsizetype views = storedViews(page).size();
        QVERIFY(page.tree.click("viewFormSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Nama Tampilan sudah digunakan"_s);
        QVERIFY(page.tree.shown("addViewScreen"));
        // Compared with the count taken before Save, this shows that no second row was stored
        // under the name.
        QCOMPARE(storedViews(page).size(), views);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included here, after
// the class is complete.
PELNARI_TEST(SavedViewsTest)
#include "test_saved_views.moc"
