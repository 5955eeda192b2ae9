/*
 * Checks that clicking a control inside a table row does the control's own job and nothing more. A
 * data row names a table, a row found by its text, a control and the one result expected: a layer
 * on screen or a request to the backend. The test brings that table to the front, waits for the
 * row, clicks the control and waits for the result. After that it checks that no row was selected
 * and no group was opened.
 */
#include "agent_page.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The controls inside the wide tables' rows (agents, groups, a group's agents) keep their
// clicks: the row under them neither ticks nor opens its group.
class RowControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Both objects are shared by the whole process, so a toast or question left open by one data
    // row would still be there for the next.
    void cleanup() {
        CustomToast::instance().dismiss();
        Confirmation::instance().cancel();
    }

    void controlLeavesRow_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        // What the control brings: a layer shown, or a request sent.
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("sends");
        // Just one of shows and sends is filled in each row; the test takes the request branch
        // when shows is empty.
        QTest::newRow("agent edit") << u"agents"_s << u"Putri Ayu"_s << u"agentRowEdit"_s
                                    << u"addAgentDialog"_s << QString();
        QTest::newRow("agent delete") << u"agents"_s << u"Putri Ayu"_s << u"agentRowDelete"_s
                                      << u"deleteConfirm"_s << QString();
        QTest::newRow("agent resend") << u"agents"_s << u"Nanda Kurnia"_s << u"agentRowResend"_s
                                      << QString() << u"user/resend_verification"_s;
        QTest::newRow("group edit")
            << u"groups"_s << u"CS Pagi"_s << u"groupRowEdit"_s << u"addGroupDialog"_s << QString();
        QTest::newRow("group delete") << u"groups"_s << u"CS Pagi"_s << u"groupRowDelete"_s
                                      << u"deleteConfirm"_s << QString();
        QTest::newRow("group member remove")
            << u"members"_s << u"Agus Pratama"_s << u"agentRowDelete"_s << u"deleteConfirm"_s
            << QString();
    }
    void controlLeavesRow() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QString, shows);
        QFETCH(QString, sends);
        AgentPage page(1280, 0, u"agentGroupPage"_s);
        // The members of a group use the same row names as the agent table, so "members" takes the
        // agentRow prefix too.
        const bool agents = table != u"groups"_s;
        const QString prefix = agents ? u"agentRow"_s : u"groupRow"_s;
        const QString nameLabel = prefix + u"Name"_s;
        const QString selected = agents ? u"agentTableSelected"_s : u"groupTableSelected"_s;
        // The rows shown of the table in front (the agent tab's table stays behind a group's).
        QQuickItem* front = page.tree.item(u"agentGroupPage"_s);
        if (table != u"agents"_s) {
            QVERIFY(page.tree.click(u"agentGroupTabGroup"_s));
            if (table == u"members"_s) {
                // A loaded machine may take longer than the usual wait to fill the tab.
                QQuickItem* group = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT(
                    (group = page.rowNamed(u"groupRow"_s, "groupRowName", u"CS Pagi"_s)) &&
                        page.partShown(group, "groupRowAgents"),
                    20000);
                QVERIFY(page.clickPart(group, "groupRowAgents"));
                QTRY_VERIFY((front = page.tree.item(u"groupDetailScreen"_s)));
            }
        }
        // Searches below front instead of the whole page, because the agent tab's rows carry the
        // same object names as a group's members.
        const auto rowNamed = [&]() -> QQuickItem* {
            for (int index = 0; index < 25; ++index)
                for (QQuickItem* row : QmlTree::shownBelow(front, prefix + QString::number(index)))
                    if (row->findChild<QQuickItem*>(nameLabel)->property("text") == name)
                        return row;
            return nullptr;
        };
        // Becomes null if the row is destroyed, so the check after the click can tell that the row
        // survived.
        QPointer<QQuickItem> row;
        QTRY_VERIFY_WITH_TIMEOUT((row = rowNamed()) && page.partShown(row, control.toLatin1()),
                                 20000);
        // Counted before the click, so that one click must add exactly one request to whatever was
        // sent earlier.
        const qsizetype sent = sends.isEmpty() ? 0 : page.world.backend.requestsTo(sends).size();

        QVERIFY(page.clickPart(row, control.toLatin1()));
        if (shows.isEmpty())
            QTRY_COMPARE(page.world.backend.requestsTo(sends).size(), sent + 1);
        else
            QTRY_VERIFY(page.tree.shown(shows));
        QVERIFY(row);
        QCOMPARE(row->property("selected").toBool(), false);
        QVERIFY(QmlTree::shownBelow(front, selected).isEmpty());
        // For "members" the test opened the detail screen itself; for "groups" its presence would
        // mean that the click also reached the row.
        QCOMPARE(page.tree.find(u"groupDetailScreen"_s) != nullptr, table == u"members"_s);
    }
};

PELNARI_TEST(RowControlsTest)
#include "test_row_controls.moc"
