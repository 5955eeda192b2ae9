/*
 * Plays one scenario for the agent form and the group form, each in a wide window and at phone
 * width. The fake backend holds the save, the form's close button is clicked meanwhile, and only
 * then is the save let go. The data rows carry the object names that differ between the layouts,
 * so the test body branches just where the two forms have other fields or lists.
 */
#include "agent_page.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A form whose save is on its way stays open through its cross or back arrow; the save's
// answer then closes it, tells the user and reads the list again, wide and on a phone.
class FormSaveTravelsTest : public QObject {
    Q_OBJECT

private slots:
    // The toast and the confirmation are shared by the whole process. The wide and phone rows
    // expect the same text, so a toast left from one would satisfy the next too early.
    void cleanup() {
        CustomToast::instance().dismiss();
        Confirmation::instance().cancel();
    }

    // An empty tab means the wanted list is already in front. The path does double duty: it is
    // where the save goes, and its beginning tells the test which form it is dealing with.
    void closeWaitsForSave_data() {
        QTest::addColumn<int>("width");
        // The management sheet's tile on a phone, the page then shown, the tab to open.
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("told");

        QTest::newRow("agent, wide")
            << 1280 << 0 << u"agentGroupPage"_s << QString() << u"agentGroupAddNew"_s
            << u"addAgentDialog"_s << u"dialogHeaderClose"_s << u"user/create"_s
            << u"Agen ditambahkan"_s;
        QTest::newRow("agent, phone")
            << 500 << 0 << u"agentListMobileScreen"_s << QString() << u"agentAddNew"_s
            << u"addAgentMobilePage"_s << u"appBarBack"_s << u"user/create"_s
            << u"Agen ditambahkan"_s;
        QTest::newRow("group, wide")
            << 1280 << 0 << u"agentGroupPage"_s << u"agentGroupTabGroup"_s << u"agentGroupAddNew"_s
            << u"addGroupDialog"_s << u"dialogHeaderClose"_s << u"groups/create"_s
            << u"Grup ditambahkan"_s;
        QTest::newRow("group, phone")
            << 500 << 1 << u"groupMobileScreen"_s << QString() << u"groupAddNew"_s
            << u"addGroupMobilePage"_s << u"appBarBack"_s << u"groups/create"_s
            << u"Grup ditambahkan"_s;
    }
    void closeWaitsForSave() {
        QFETCH(int, width);
        QFETCH(int, tile);
        QFETCH(QString, screen);
        QFETCH(QString, tab);
        QFETCH(QString, add);
        QFETCH(QString, form);
        QFETCH(QString, close);
        QFETCH(QString, path);
        QFETCH(QString, told);
        const bool agent = path.startsWith(u"user"_s);
        const QString name = agent ? u"Agen Baru"_s : u"Tim Malam"_s;
        AgentPage page(width, tile, screen);
        if (!tab.isEmpty())
            QVERIFY(page.tree.click(tab));
        QTRY_VERIFY(page.tree.shown(add));
        QVERIFY(page.tree.click(add));
        QTRY_VERIFY(page.tree.shown(form));
        if (agent) {
            page.setText(u"agentEmailField"_s, u"baru@toko-contoh.test"_s);
            page.setText(u"agentNameField"_s, name);
        } else {
            QTRY_VERIFY(page.tree.shown(u"groupStorePicker"_s));
            page.setText(u"groupNameField"_s, name);
            page.setText(u"groupInformationField"_s, u"Shift malam"_s);
        }
        const QString save = agent ? u"addAgentSave"_s : u"addGroupSave"_s;
        // A click on a disabled Save would send nothing, and the wait for a held request would run
        // out.
        QTRY_VERIFY(page.tree.find(save)->property("isEnabled").toBool());
        // Set just before the click, so loading the page is not touched. Only one post is held: a
        // second would go through and show up in the count at the end.
        page.world.backend.injectFault("POST", path, FakeFault::hanging().limitedTo(1));
        QVERIFY(page.tree.click(save));
        QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);

        // The closer is looked for inside this form only, as the same object name may occur
        // elsewhere on the page. Exactly one must be visible, or the click would prove little.
        auto* popupItem = page.tree.find(form)->property("contentItem").value<QQuickItem*>();
        const QList<QQuickItem*> closers = QmlTree::shownBelow(popupItem, close);
        QCOMPARE(closers.size(), 1);
        QVERIFY(page.tree.clickAt(closers.first()));
        // Checked right after the click, while the save is still held: the form must not have
        // closed.
        QVERIFY(page.tree.shown(form));

        // Counted before the release, so the one extra agent read can only come from the finished
        // save.
        const int agentReads = page.listRequests();
        page.world.backend.releaseHeldRequests();
        // The toast appears and the form goes only once the answer is in; neither needs another
        // click.
        QTRY_COMPARE(CustomToast::instance().message(), told);
        QTRY_VERIFY(!page.tree.shown(form));
        // The list reads itself again: a new agent lands on the last page, a group among few.
        if (agent)
            QTRY_COMPARE(page.listRequests(), agentReads + 1);
        else if (width < 600)
            QTRY_VERIFY(page.rowNamed(u"groupItem"_s, "groupItemName", name));
        else
            QTRY_VERIFY(page.rowNamed(u"groupRow"_s, "groupRowName", name));
        // The click on the close button has neither repeated the save nor started another.
        QCOMPARE(page.bodiesTo("POST", path).size(), 1);
    }
};

PELNARI_TEST(FormSaveTravelsTest)
#include "test_form_save_travels.moc"
