#include "agent_page.h"
#include "core/configs/qml/app_theme.h"
#include "cubits/agent_list/agent_list_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "ui_support/settled_centre.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

// The agent list, its table and cards, the filter and the agent form, in the signed-in frame
// against the fake backend, with their screenshots.
class AgentScreensTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        Confirmation::instance().cancel();
        AppTheme::instance().setDark(false);
    }

    // Every agent on one page of 25; the own row and Super Admins show a lock and no delete;
    // tick-all ticks the others and the header counts them.
    void desktopTable() {
        AgentPage page(1280);
        QTRY_VERIFY(page.rowNamed(u"agentRow"_s, "agentRowName", u"Rina Marlina"_s));
        QTRY_COMPARE(page.tree.find(u"agentTableList"_s)->property("count").toInt(),
                     page.agentCount());
        QCOMPARE(QUrlQuery(
                     QString::fromUtf8(page.world.backend.requestsTo(u"user/list"_s).first().query))
                     .queryItemValue(u"pageSize"_s),
                 u"25"_s);
        QQuickItem* self = page.rowNamed(u"agentRow"_s, "agentRowName", u"Dewi Lestari"_s);
        QVERIFY(page.partShown(self, "agentRowLock"));
        QVERIFY(!page.partShown(self, "agentRowDelete"));
        QQuickItem* unverified = page.rowNamed(u"agentRow"_s, "agentRowName", u"Nanda Kurnia"_s);
        QVERIFY(page.partShown(unverified, "agentRowResend"));
        QVERIFY(!page.partShown(page.rowNamed(u"agentRow"_s, "agentRowName", u"Rina Marlina"_s),
                                "agentRowResend"));
        page.tree.screenshot(u"agents_desktop.png"_s);

        QVERIFY(page.tree.click(u"agentTableTickAll"_s));
        QTRY_COMPARE(page.tree.text(u"agentTableSelected"_s),
                     u"%1 Terpilih"_s.arg(page.agentCount() - 1));
        QVERIFY(!page.partShown(unverified, "agentRowEdit"));
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"agents_desktop_dark.png"_s);

        // A tap on the locked row says why it cannot be ticked.
        QVERIFY(page.tree.clickAt(unverified));
        QTRY_COMPARE(page.tree.text(u"agentTableSelected"_s),
                     u"%1 Terpilih"_s.arg(page.agentCount() - 2));
        QMetaObject::invokeMethod(page.tree.find(u"agentTableList"_s), "positionViewAtEnd");
        QVERIFY(page.tree.clickAt(self));
        QTRY_COMPARE(CustomToast::instance().property("message").toString(),
                     u"Tidak dapat menghapus akun yang sedang dipakai"_s);
    }

    // One delete after the question removes its row without a reload; the search applies
    // only on Apply and Reset clears it.
    void desktopDeleteAndFilter() {
        AgentPage page(1280);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = page.rowNamed(u"agentRow"_s, "agentRowName", u"Agus Pratama"_s)));
        QVERIFY(page.clickPart(row, "agentRowDelete"));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        QCOMPARE(page.tree.text(u"deleteMessage"_s),
                 u"Hapus agen Agus Pratama dari Pelnari Chat?"_s);
        page.tree.screenshot(u"agents_desktop_delete.png"_s);
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        QTRY_VERIFY(!page.rowNamed(u"agentRow"_s, "agentRowName", u"Agus Pratama"_s));
        QCOMPARE(page.bodiesTo("DELETE", u"user/delete"_s).last(),
                 (QJsonObject{{u"ids"_s, QJsonArray{105}}}));
        QCOMPARE(page.listRequests(), 1);

        page.setText(u"agentSearchField"_s, u"Rina"_s);
        QCOMPARE(page.listRequests(), 1);
        QVERIFY(page.tree.click(u"agentApply"_s));
        QTRY_COMPARE(page.tree.find(u"agentTableList"_s)->property("count").toInt(), 1);
        QVERIFY(page.tree.click(u"agentReset"_s));
        QTRY_COMPARE(page.tree.find(u"agentTableList"_s)->property("count").toInt(),
                     page.agentCount());
        QCOMPARE(page.tree.find(u"agentSearchField"_s)->property("text").toString(), QString());
    }

    // The edit dialog opens on the agent, keeps its e-mail, and a save reloads the list.
    void desktopEdit() {
        AgentPage page(1280);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = page.rowNamed(u"agentRow"_s, "agentRowName", u"Putri Ayu"_s)));
        QVERIFY(page.clickPart(row, "agentRowEdit"));
        QTRY_VERIFY(page.tree.shown(u"addAgentDialog"_s));
        QTRY_COMPARE(page.tree.text(u"agentNameField"_s), u"Putri Ayu"_s);
        QCOMPARE(page.tree.find(u"agentEmailField"_s)->property("readOnly").toBool(), true);
        page.tree.screenshot(u"agents_desktop_edit.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"agents_desktop_edit_dark.png"_s);
        page.setText(u"agentNameField"_s, u"Putri Ayu Lestari"_s);
        QVERIFY(page.tree.click(u"addAgentSave"_s));
        QTRY_VERIFY(!page.tree.shown(u"addAgentDialog"_s));
        const QJsonObject sent = page.bodiesTo("PUT", u"user/update"_s).last();
        QCOMPARE(sent.value(u"email"_s).toString(), u"putri.ayu@toko-contoh.test"_s);
        QCOMPARE(sent.value(u"name"_s).toString(), u"Putri Ayu Lestari"_s);
        QTRY_VERIFY(page.rowNamed(u"agentRow"_s, "agentRowName", u"Putri Ayu Lestari"_s));
        QCOMPARE(page.listRequests(), 2);
    }

    // Save over the table acts on the dialog alone: the agent row under the button stays
    // unticked while the dialog saves and once it has closed.
    void saveOverRowLeavesRowBeneath() {
        AgentPage page(1280);
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = page.rowNamed(u"agentRow"_s, "agentRowName", u"Putri Ayu"_s)));
        QVERIFY(page.clickPart(row, "agentRowEdit"));
        QTRY_VERIFY(page.tree.shown(u"addAgentDialog"_s));
        QTRY_COMPARE(page.tree.text(u"agentNameField"_s), u"Putri Ayu"_s);
        const QPoint save = settledCentre(page.tree.item(u"addAgentSave"_s));
        const QPointer<QQuickItem> beneath = page.rowAt(u"agentRow"_s, save);
        QVERIFY2(beneath.data(), "no agent row lies under Save");
        QCOMPARE(beneath->property("selected").toBool(), false);

        QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, save);
        QCOMPARE(beneath->property("selected").toBool(), false);
        QTRY_VERIFY(!page.tree.shown(u"addAgentDialog"_s));
        QCOMPARE(page.bodiesTo("PUT", u"user/update"_s).size(), 1);
        QVERIFY(!beneath || !beneath->property("selected").toBool());
    }

    // The group field turns its list over from a tap anywhere on it, over the hint or on a
    // chip's body, and not from a chip's remove button; the five groups need more room than
    // the list has, and a scroll bar says so; the mouse wheel scrolls them.
    void groupPickerOpensFromTheField() {
        AgentPage page(1280);
        // The form offers the groups the page has read.
        QTRY_VERIFY(page.tree.find<AgentListCubit>(u"agentListHolder"_s) &&
                    page.tree.find<AgentListCubit>(u"agentListHolder"_s)->state().groups.size() ==
                        page.world.backend.world().groups.rows().size());
        QVERIFY(page.tree.click(u"agentGroupAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"addAgentDialog"_s));
        QQuickItem* picker = nullptr;
        QTRY_VERIFY((picker = page.tree.item(u"agentGroupPicker"_s)) && QmlTree::shownUp(picker));
        const auto part = [picker](const QString& name) {
            QSet<QObject*> seen;
            return qobject_cast<QQuickItem*>(QmlTree::findBelow(picker, name, seen));
        };
        QQuickItem* list = part(u"inPlaceList"_s);
        QVERIFY(list && !list->isVisible());

        QVERIFY(page.tree.clickAt(part(u"inPlaceField"_s)));
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(part(u"inPlaceRow0"_s) && QmlTree::shownUp(part(u"inPlaceRow0"_s)));
        QTRY_VERIFY(part(u"inPlaceScrollBar"_s) && QmlTree::shownUp(part(u"inPlaceScrollBar"_s)));
        QQuickItem* bar = part(u"inPlaceScrollBar"_s);
        QVERIFY(bar->property("size").toReal() < 1.0);
        QCOMPARE(bar->property("contentItem").value<QQuickItem*>()->opacity(), 1.0);
        page.tree.screenshot(u"agents_desktop_group_picker.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"agents_desktop_group_picker_dark.png"_s);
        AppTheme::instance().setDark(false);

        // A chip's body closes the list and opens it again; its remove button only removes.
        QVERIFY(page.tree.clickAt(part(u"inPlaceRow0"_s)));
        QQuickItem* chip = nullptr;
        QTRY_VERIFY((chip = part(u"inPlaceChip0"_s)) && QmlTree::shownUp(chip));
        const auto clickChipBody = [&] {
            const QPoint body =
                chip->mapToScene(QPointF(chip->width() / 4, chip->height() / 2)).toPoint();
            QTest::mouseClick(page.tree.window(), Qt::LeftButton, {}, body);
        };
        clickChipBody();
        QTRY_VERIFY(!list->isVisible());
        clickChipBody();
        QTRY_VERIFY(list->isVisible());
        QSet<QObject*> seen;
        QVERIFY(page.tree.clickAt(
            qobject_cast<QQuickItem*>(QmlTree::findBelow(chip, u"chipRemove"_s, seen))));
        QTRY_VERIFY(!part(u"inPlaceChip0"_s) || !QmlTree::shownUp(part(u"inPlaceChip0"_s)));
        QVERIFY(list->isVisible());

        // The mouse wheel over the rows scrolls them, as dragging the bar does.
        QQuickItem* rows = part(u"inPlaceRows"_s);
        QVERIFY(rows);
        QCOMPARE(rows->property("contentY").toReal(), 0.0);
        const QPointF over = settledCentre(rows);
        QWheelEvent wheel(over, page.tree.window()->mapToGlobal(over), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // On the clock of the clicks before it, as a real wheel's events are.
        QTest::lastMouseTimestamp += 100;
        wheel.setTimestamp(QTest::lastMouseTimestamp);
        QGuiApplication::sendEvent(page.tree.window(), &wheel);
        QTRY_VERIFY(rows->property("contentY").toReal() > 0);
    }

    // At 500 pixels: cards 10 a page, the filter sheet, and the add page whose save clears
    // the filters and loads page 1 again.
    void phoneList() {
        AgentPage page(500);
        QTRY_VERIFY(page.rowNamed(u"agentItem"_s, "agentItemName", u"Rina Marlina"_s));
        QCOMPARE(QUrlQuery(
                     QString::fromUtf8(page.world.backend.requestsTo(u"user/list"_s).first().query))
                     .queryItemValue(u"pageSize"_s),
                 u"10"_s);
        QQuickItem* self = page.rowNamed(u"agentItem"_s, "agentItemName", u"Dewi Lestari"_s);
        QVERIFY(!page.partShown(self, "agentItemDelete"));
        page.tree.screenshot(u"agents_phone.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"agents_phone_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.click(u"agentFilterButton"_s));
        QTRY_VERIFY(page.tree.shown(u"agentFilterSheet"_s));
        page.tree.screenshot(u"agents_phone_filter.png"_s);
        page.setText(u"agentSheetSearch"_s, u"Maya"_s);
        QVERIFY(page.tree.click(u"agentSheetApply"_s));
        QTRY_VERIFY(!page.tree.shown(u"agentFilterSheet"_s));
        QTRY_COMPARE(page.tree.find(u"agentCardList"_s)->property("count").toInt(), 1);

        QVERIFY(page.tree.click(u"agentAddNew"_s));
        QTRY_VERIFY(page.tree.shown(u"addAgentMobilePage"_s));
        page.setText(u"agentEmailField"_s, u"baru@toko-contoh.test"_s);
        page.setText(u"agentNameField"_s, u"Agen Baru"_s);
        page.tree.screenshot(u"agents_phone_add.png"_s);
        const int before = page.listRequests();
        QVERIFY(page.tree.click(u"addAgentSave"_s));
        QTRY_VERIFY(!page.tree.shown(u"addAgentMobilePage"_s));
        QCOMPARE(page.bodiesTo("POST", u"user/create"_s).last(),
                 (QJsonObject{{u"email"_s, u"baru@toko-contoh.test"_s},
                              {u"name"_s, u"Agen Baru"_s},
                              {u"role_id"_s, 4},
                              {u"group_id"_s, QJsonArray{}}}));
        // The filters are cleared: page 1 of every agent again.
        QTRY_COMPARE(page.listRequests(), before + 1);
        QTRY_COMPARE(page.tree.find(u"agentCardList"_s)->property("count").toInt(), 10);
        QVERIFY(page.world.backend.world().userByEmail(u"baru@toko-contoh.test"_s));
    }
};

PELNARI_TEST(AgentScreensTest)
#include "test_agent_screens.moc"
