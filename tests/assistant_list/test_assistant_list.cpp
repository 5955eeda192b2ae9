/*
 * Drives the assistant list page, wide and phone-sized, against a fake backend and checks both
 * what is on show and which requests went out. The page tests go through AssistantPageTree, which
 * seeds the backend, loads the signed-in home tree and opens the page; the test then clicks items
 * by object name and waits with the QTRY macros for what arrives later. The save and agent tests
 * leave the QML out and wire the cubits together by hand, while the cell and badge tests just call
 * functions with tables of inputs. The theme is shared by all tests, so it has to be light again
 * when one ends. Seeds and faults must be in place before the read they are meant to affect.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/chat_assistant_switch/chat_assistant_switch.h"
#include "cubits/chat_assistant_table/chat_assistant_table.h"
#include "feature/domain/account/account_helper.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "thread/chat_assist_motion.h"
#include "ui_support/list_pull.h"

#include <QJsonArray>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The null thumbnail is written to JSON as an empty string, which is why the store cells below
// expect a thumb of "" and not a missing key.
QJsonObject storeOf(int id, const QString& name) {
    return {{u"id"_s, id}, {u"store_name"_s, name}, {u"img_thumb"_s, QString()}};
}

// Three assistants: no stores and no modes, one store, three stores with both modes.
void seedThree(FakeWorld& world) {
    // Emptying the table first makes the ids, the order and the count independent of what the
    // world starts with; the tests address rows by index, so row 0 is id 1, row 1 is id 2 and row
    // 2 is id 3.
    world.assistants.removeWhere([](const QJsonObject&) { return true; });
    // Without stores, modes or an update time this one covers the fallbacks: "-" for store and
    // update, "Tidak" for auto reply.
    world.assistants.insert({{u"id"_s, 1},
                             {u"title"_s, u"Asisten Tanpa Toko"_s},
                             {u"created_at"_s, u"2024-01-01T02:05:00Z"_s}});
    // The single store makes the cell show the store's name instead of a count.
    world.assistants.insert({{u"id"_s, 2},
                             {u"title"_s, u"Asisten Satu Toko"_s},
                             {u"created_at"_s, u"2024-01-02T02:05:00Z"_s},
                             {u"updated_at"_s, u"2024-01-03T10:30:00Z"_s},
                             {u"mode_auto_reply"_s, true},
                             {u"stores"_s, QJsonArray{storeOf(11, u"Toko Batik"_s)}}});
    // Days 1, 3 and 5 with these hours come out in the preview as the chip "Senin, Rabu, Jumat
    // 08:00-17:00", so changing the schedule here means changing desktopViews too.
    world.assistants.insert(
        {{u"id"_s, 3},
         {u"title"_s, u"Asisten Tiga Toko"_s},
         {u"mode_auto_reply"_s, true},
         {u"mode_assist_only"_s, true},
         {u"schedule_days"_s, QJsonArray{1, 3, 5}},
         {u"schedule_start_time"_s, u"08:00"_s},
         {u"schedule_end_time"_s, u"17:00"_s},
         {u"fallback"_s, QJsonArray{u"harga"_s, u"ongkir"_s}},
         {u"stores"_s, QJsonArray{storeOf(11, u"Toko Batik"_s), storeOf(12, u"Toko Kain"_s),
                                  storeOf(13, u"Toko Tenun"_s)}}});
}

// The message in the body is the text desktopDetailReload expects to see on the page. Callers add
// limitedTo(1) so that the reload after the failure gets a normal answer.
FakeFault busyFault() {
    return FakeFault::withStatus(500, R"({"status":500,"message":"Server sedang sibuk"})");
}

// The usual seeded user with another role; agentWritesNothing relies on this role making
// canWrite() false.
UserEntity agentUser() {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = 4;
    return user;
}

// The signed-in frame with the assistant page open from the desktop feature menu or the
// phone's management sheet.
struct AssistantPageTree {
    // The world is declared before the tree, so it is built first and destroyed last: the page
    // never outlives the backend it talks to. Keep this order.
    HomeWorld world;
    HomeTree tree;

    // A width below 600 means the phone: 500 gives a window 800 high and the mobile screen, 1280
    // gives 720 and the desktop screen. The seed is a plain function pointer, so a lambda passed
    // here must not capture anything.
    explicit AssistantPageTree(int width, std::optional<UserEntity> user = std::nullopt,
                               void (*seed)(FakeWorld&) = seedThree)
        : world(user)
        , tree(HomeTree::load(width, width < 600 ? 800 : 720)) {
        AppTheme::instance().setDark(false);
        // Seeding has to precede openModule below, because opening the page sends the first list
        // request, and the tests count that request.
        seed(world.backend.world());
        tree.addConfirmationHost();
        // The signed-in user may not be there as soon as the tree is loaded, hence a check that
        // retries before the module is opened.
        QTRY_VERIFY(di().get<AccountHelper>().user());
        QVERIFY(tree.openModule(
            4, 6, width < 600 ? u"chatAssistantMobileScreen"_s : u"chatAssistantScreen"_s));
    }
    // The theme instance outlives the page. A check that fails while the dark theme is on returns
    // from the test early, and without this reset the next test would start dark.
    ~AssistantPageTree() { AppTheme::instance().setDark(false); }

    // An item named `name` inside the shown row or card `row`.
    QQuickItem* inRow(const QString& row, const QString& name) const {
        // The same object names recur in each row, so the search is confined to one row. A null
        // result means the item is not on show there, which tests also use to assert that a button
        // is gone.
        const QList<QQuickItem*> found = QmlTree::shownBelow(tree.shownItem(row), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The marker keeps an item that is not on show apart from one whose text is empty, and makes a
    // failed comparison say which of the two it was.
    QString rowText(const QString& row, const QString& name) const {
        QQuickItem* item = inRow(row, name);
        return item ? item->property("text").toString() : u"<missing>"_s;
    }
    // A second call on the same row takes the tick off again, as desktopTable does with row 1.
    bool tick(const QString& row) const {
        return tree.clickAt(inRow(row, u"chatAssistantRowTick"_s));
    }
    // Looked up on each call instead of being kept, since leaving the page destroys its holders
    // and coming back makes new ones; a stored pointer could dangle.
    ChatAssistantTable* table() const {
        return tree.find<ChatAssistantTable>(u"chatAssistantTable"_s);
    }
    // Counts from the start of the world, so tests that care about one action take a figure before
    // it and compare afterwards. Paths match by prefix: "ai/templates" does not count
    // "ai/template/2" or "ai/template/bulk-remove", because the "s" differs.
    qsizetype requests(const QByteArray& method, const QString& path) const {
        qsizetype count = 0;
        for (const RecordedRequest& request : world.backend.requests())
            count += request.method == method && request.path.startsWith(path) ? 1 : 0;
        return count;
    }
    // For example "desktop" gives assistant_list_desktop.png in light and
    // assistant_list_desktop_dark.png in dark.
    QString shotName(const QString& name, bool dark) const {
        return u"assistant_list_"_s + name + (dark ? u"_dark.png"_s : u".png"_s);
    }
    // Takes the same view in both themes and ends in light, so the steps after it and later single
    // screenshots are unaffected.
    void screenshots(const QString& name) const {
        tree.screenshot(shotName(name, false));
        AppTheme::instance().setDark(true);
        tree.screenshot(shotName(name, true));
        AppTheme::instance().setDark(false);
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once for each row of it.
class AssistantListTest : public QObject {
    Q_OBJECT

private slots:
    // What a row shows of its stores, modes and times.
    void cells_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("shown");
        // The smallest assistant, an id alone. The other objects are copies with fields added, and
        // adding to a copy leaves this one as it is.
        const QJsonObject bare{{u"id"_s, 1}};
        QJsonObject one = bare;
        one.insert(u"stores"_s, QJsonArray{storeOf(1, u"Toko Batik"_s)});
        // The third store has no name and has to appear as "-" in the list, while still counting
        // towards the three.
        QJsonObject three = bare;
        three.insert(u"stores"_s,
                     QJsonArray{storeOf(1, u"A"_s), storeOf(2, u"B"_s), storeOf(3, QString())});
        QJsonObject dated = bare;
        dated.insert(u"created_at"_s, u"2024-01-01T20:05:00Z"_s);
        dated.insert(u"updated_at"_s, u""_s);
        QTest::newRow("no stores") << bare << "storeCount" << QVariant(0);
        QTest::newRow("one store") << one << "storeName" << QVariant(u"Toko Batik"_s);
        QTest::newRow("three stores") << three << "storeCount" << QVariant(3);
        QTest::newRow("nameless store")
            << three << "stores"
            << QVariant(QVariantList{QVariantMap{{u"name"_s, u"A"_s}, {u"thumb"_s, u""_s}},
                                     QVariantMap{{u"name"_s, u"B"_s}, {u"thumb"_s, u""_s}},
                                     QVariantMap{{u"name"_s, u"-"_s}, {u"thumb"_s, u""_s}}});
        QTest::newRow("no title") << bare << "title" << QVariant(u"-"_s);
        QTest::newRow("auto reply absent") << bare << "autoReply" << QVariant(false);
        // The two update cases differ on purpose: a missing time puts "-" in the date cell, an
        // empty string leaves the time cell blank.
        QTest::newRow("no update time") << bare << "updatedDate" << QVariant(u"-"_s);
        QTest::newRow("empty update time") << dated << "updatedTime" << QVariant(u""_s);
        // Jakarta is seven hours ahead: the next day.
        QTest::newRow("created date") << dated << "createdDate" << QVariant(u"02-01-2024"_s);
        // 20:05 UTC plus seven hours is 27:05, that is 03:05 on the 2nd, so the date and time
        // cells have to shift together.
        QTest::newRow("created time") << dated << "createdTime" << QVariant(u"03:05 WIB"_s);
    }
    void cells() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, key);
        QFETCH(QVariant, shown);
        // A key that cells() does not fill yields an invalid QVariant, which equals none of the
        // expected values, so a missing cell fails even where 0, false or "" is expected.
        QCOMPARE(ChatAssistantTable::cells(ChatAssistantEntity::fromJson(json)).value(key), shown);
    }

    // The badge swings from -10 to +10 degrees in 600 ms and back, slow at both ends.
    void pillAngle_data() {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<double>("angle");
        QTest::newRow("start") << 0 << -10.0;
        QTest::newRow("half way out") << 300 << 0.0;
        QTest::newRow("out") << 600 << 10.0;
        QTest::newRow("half way back") << 900 << 0.0;
        QTest::newRow("back") << 1200 << -10.0;
        // One full swing lasts 1200 ms, so 1800 is the same moment as 600; this row catches an
        // angle that does not repeat.
        QTest::newRow("second swing out") << 1800 << 10.0;
    }
    void pillAngle() {
        QFETCH(int, elapsed);
        QFETCH(double, angle);
        // An absolute tolerance, because the fuzzy comparison QCOMPARE uses for doubles is
        // relative and of no use for the rows that expect 0.
        QVERIFY(qAbs(ChatAssistMotion::angleAt(elapsed) - angle) < 1e-6);
    }
    // Tells the eased swing from a linear one, which would pass the whole table above. Linear
    // motion would stand at -8 after 60 ms and at +8 after 540 ms; the bounds come to -9 and +9,
    // so less than half the linear progress is accepted near either end.
    void pillEases() {
        // A tenth of the swing in time covers far less than a tenth of the angle.
        QVERIFY(ChatAssistMotion::angleAt(60) < -10.0 + 0.1 * 20.0 / 2);
        QVERIFY(ChatAssistMotion::angleAt(540) > 10.0 - 0.1 * 20.0 / 2);
    }

    // The wide table: the store cell, the modes, selection one by one and all at once, and a
    // bulk delete in one request.
    void desktopTable() {
        AssistantPageTree page(1280);
        // Waiting for the last row means the whole list has arrived before single cells are read
        // without a retry.
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QCOMPARE(page.rowText(u"chatAssistantRow0"_s, u"chatAssistantNoStore"_s), u"-"_s);
        QCOMPARE(page.rowText(u"chatAssistantRow1"_s, u"chatAssistantStoreName"_s),
                 u"Toko Batik"_s);
        QCOMPARE(page.rowText(u"chatAssistantRow2"_s, u"chatAssistantStoreCountText"_s),
                 u"3 Toko"_s);
        QCOMPARE(page.rowText(u"chatAssistantRow0"_s, u"chatAssistantRowAutoReply"_s), u"Tidak"_s);
        QCOMPARE(page.rowText(u"chatAssistantRow1"_s, u"chatAssistantRowAutoReply"_s), u"Ya"_s);
        QCOMPARE(page.rowText(u"chatAssistantRow0"_s, u"chatAssistantRowUpdated"_s), u"-"_s);
        QCOMPARE(page.tree.text(u"chatAssistantNameHeading"_s), u"Nama"_s);
        page.screenshots(u"desktop"_s);

        // The bubble lists every store of the row.
        QVERIFY(page.tree.clickAt(
            page.inRow(u"chatAssistantRow2"_s, u"chatAssistantStoreCountText"_s)));
        QTRY_VERIFY(page.inRow(u"chatAssistantRow2"_s, u"chatAssistantStoreCount"_s)
                        ->property("opened")
                        .toBool());
        page.tree.screenshot(u"assistant_list_desktop_stores.png"_s);
        // A click elsewhere on the page closes the bubble, so that the ticks below start with
        // nothing open.
        QVERIFY(page.tree.click(u"chatAssistantListTitle"_s));
        QTRY_VERIFY(!page.inRow(u"chatAssistantRow2"_s, u"chatAssistantStoreCount"_s)
                         ->property("opened")
                         .toBool());

        for (const QString& row : {u"chatAssistantRow0"_s, u"chatAssistantRow1"_s})
            QVERIFY(page.tick(row));
        // The name heading doubles as the selection counter: "Nama" with nothing ticked, otherwise
        // the number of ticked rows.
        QTRY_COMPARE(page.tree.text(u"chatAssistantNameHeading"_s), u"2 Terpilih"_s);
        QVERIFY(!page.tree.find(u"chatAssistantSelectAll"_s)->property("checked").toBool());
        QCOMPARE(page.tree.text(u"chatAssistantHeading2"_s), QString());
        // A ticked row gives up its own delete button, an unticked one keeps it;
        // selectionClearedOnRefreshAndDelete depends on this too.
        QVERIFY(!page.inRow(u"chatAssistantRow0"_s, u"chatAssistantRowDelete"_s));
        QVERIFY(page.inRow(u"chatAssistantRow2"_s, u"chatAssistantRowDelete"_s));
        QVERIFY(page.tick(u"chatAssistantRow2"_s));
        // The select-all box follows the rows: ticking the third of three checks it, and taking
        // one tick off unchecks it.
        QTRY_VERIFY(page.tree.find(u"chatAssistantSelectAll"_s)->property("checked").toBool());
        QVERIFY(page.tick(u"chatAssistantRow1"_s));
        QTRY_VERIFY(!page.tree.find(u"chatAssistantSelectAll"_s)->property("checked").toBool());
        QCOMPARE(page.tree.text(u"chatAssistantNameHeading"_s), u"2 Terpilih"_s);
        // With two of three ticked, a click on the box completes the selection instead of clearing
        // it.
        QVERIFY(page.tree.click(u"chatAssistantSelectAll"_s));
        QTRY_COMPARE(page.tree.text(u"chatAssistantNameHeading"_s), u"3 Terpilih"_s);
        page.screenshots(u"desktop_selected"_s);

        QVERIFY(page.tree.click(u"chatAssistantDeleteSelected"_s));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QCOMPARE(page.tree.text(u"confirmationMessage"_s),
                 u"Hapus AI Chat Assistant yang dipilih?"_s);
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantEmpty"_s));
        const QList<RecordedRequest> removes =
            page.world.backend.requestsTo(u"ai/template/bulk-remove"_s);
        QCOMPARE(removes.size(), 1);
        // The comparison of arrays is sensitive to order, so the ids must go out in list order as
        // well as in a single request.
        QCOMPARE(removes.first().bodyJson().object().value(u"ids"_s).toArray(),
                 (QJsonArray{1, 2, 3}));
        QVERIFY(page.world.backend.world().assistants.rows().isEmpty());
        // Removed in place: page 1 was asked for once.
        QCOMPARE(page.requests("GET", u"ai/templates"_s), 1);
    }

    // Leaving the page for the inbox and coming back starts it afresh: new holders, page 1
    // read again, nothing selected.
    void shownAgainStartsAfresh_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 500;
    }
    void shownAgainStartsAfresh() {
        QFETCH(int, width);
        const bool phone = width < 600;
        const QString screen = phone ? u"chatAssistantMobileScreen"_s : u"chatAssistantScreen"_s;
        AssistantPageTree page(width);
        QTRY_VERIFY(page.requests("GET", u"ai/templates"_s) >= 1);
        if (!phone) {
            QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
            QVERIFY(page.tick(u"chatAssistantRow0"_s));
            QTRY_COMPARE(page.table()->selectedCount(), 1);
        }
        // A QPointer turns null when its object is destroyed. Waiting for that below proves the
        // holder is really gone and not merely hidden.
        QPointer<QObject> holder = page.tree.find(u"chatAssistantsHolder"_s);
        QVERIFY(holder);
        // Taken before leaving, so that the larger count after the return can come only from a new
        // read.
        const qsizetype reads = page.requests("GET", u"ai/templates"_s);

        QVERIFY(page.tree.click(phone ? u"bottomNavChat"_s : u"railChat"_s));
        QTRY_VERIFY(!page.tree.shown(screen));
        QTRY_VERIFY(!holder);
        QVERIFY(page.tree.openModule(4, 6, screen));
        QTRY_VERIFY(page.requests("GET", u"ai/templates"_s) > reads);
        const QList<RecordedRequest> lists = page.world.backend.requestsTo(u"ai/templates"_s);
        QVERIFY(lists.last().query.contains("page=1"));
        if (!phone) {
            QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
            QCOMPARE(page.table()->selectedCount(), 0);
        }
    }

    // A refresh or a delete leaves nothing ticked that the user cannot see.
    void selectionClearedOnRefreshAndDelete() {
        AssistantPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QVERIFY(page.tree.click(u"chatAssistantSelectAll"_s));
        QTRY_COMPARE(page.table()->selectedCount(), 3);
        // Starts the refresh through the meta object by method name, as no button is involved; a
        // renamed method would not be noticed at compile time.
        QMetaObject::invokeMethod(page.table()->list(), "getChatAssistants", Q_ARG(bool, true));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QCOMPARE(page.table()->selectedCount(), 0);

        // Ticks ids 1 and 2 but deletes id 3: the two ticked rows survive, and their ticks must
        // still go.
        QVERIFY(page.tick(u"chatAssistantRow0"_s));
        QVERIFY(page.tick(u"chatAssistantRow1"_s));
        QTRY_COMPARE(page.table()->selectedCount(), 2);
        // Row 1 is ticked and so has no delete button of its own, which leaves the click to row 2.
        // The question below confirms it by naming "Asisten Tiga Toko".
        QVERIFY(
            page.tree.clickAt(page.inRow(u"chatAssistantRow1"_s, u"chatAssistantRowDelete"_s)) ||
            page.tree.clickAt(page.inRow(u"chatAssistantRow2"_s, u"chatAssistantRowDelete"_s)));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QCOMPARE(page.tree.text(u"confirmationMessage"_s), u"Hapus Asisten Tiga Toko?"_s);
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(!page.tree.shown(u"chatAssistantRow2"_s));
        QCOMPARE(page.table()->selectedCount(), 0);
        QCOMPARE(page.table()->rows().size(), 2);
    }

    // An empty first page shows the empty content; a failed one the error, whose reload loads
    // page 1 again.
    void emptyAndError_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty") << false;
        QTest::newRow("failed") << true;
    }
    void emptyAndError() {
        QFETCH(bool, fails);
        HomeWorld* world = nullptr;
        // Captures nothing, so it converts to the function pointer the page takes in place of
        // seedThree.
        auto seed = [](FakeWorld& fake) {
            fake.assistants.removeWhere([](const QJsonObject&) { return true; });
        };
        AssistantPageTree page(1280, std::nullopt, seed);
        world = &page.world;
        QTRY_VERIFY(page.tree.shown(u"chatAssistantEmpty"_s));
        // Both cases share the empty first load; the "failed" case then goes on from there, which
        // also shows the error taking the place of the empty content.
        if (!fails)
            return;
        // Injected after the first load has finished, or the opening read would use it up. It hits
        // one request: the refresh fails, and the reload finds the three assistants seeded next.
        world->backend.injectFault("GET", u"ai/templates"_s, busyFault().limitedTo(1));
        seedThree(world->backend.world());
        QMetaObject::invokeMethod(page.table()->list(), "getChatAssistants", Q_ARG(bool, true));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantError"_s));
        QVERIFY(!page.tree.shown(u"chatAssistantEmpty"_s));
        page.screenshots(u"desktop_error"_s);
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"errorReload"_s)));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QVERIFY(!page.tree.shown(u"chatAssistantError"_s));
    }

    // Wide: a row opens its preview at once, Edit opens the form view with it, the form's Back
    // returns to that preview, Return to the list.
    void desktopViews() {
        AssistantPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QVERIFY(page.tree.clickAt(page.inRow(u"chatAssistantRow2"_s, u"chatAssistantRowTitle"_s)));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantContent"_s));
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Tiga Toko"_s);
        QStringList chips;
        for (QQuickItem* chip : QmlTree::shownBelow(page.tree.shownItem(u"chatAssistantSections"_s),
                                                    u"chatAssistantChip"_s))
            chips.append(chip->property("label").toString());
        // One chip for each mode that is on, then one for the schedule, which joins the day names
        // and the hours.
        QCOMPARE(chips, (QStringList{u"Auto Reply"_s, u"Assist Only"_s,
                                     u"Senin, Rabu, Jumat 08:00-17:00"_s}));
        page.screenshots(u"desktop_preview"_s);

        QVERIFY(page.tree.click(u"chatAssistantEdit"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormView"_s));
        QVERIFY(page.tree.click(u"chatAssistantFormBack"_s));
        // Back from the form asks first.
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantContent"_s));
        QVERIFY(page.tree.click(u"chatAssistantReturn"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        // The same form reached from the list instead of a preview: here Back must end at the
        // list, where the Edit path above ended at the preview.
        QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormView"_s));
        QVERIFY(page.tree.click(u"chatAssistantFormBack"_s));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
    }

    // A failed detail load says why and loads the same assistant again on Reload.
    void desktopDetailReload() {
        AssistantPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow1"_s));
        // Row 1 holds id 2, so this fails that assistant's detail and leaves the list alone. The
        // one failure is spent by the first load, and Reload gets the real answer.
        page.world.backend.injectFault("GET", u"ai/template/2"_s, busyFault().limitedTo(1));
        QVERIFY(page.tree.clickAt(page.inRow(u"chatAssistantRow1"_s, u"chatAssistantRowTitle"_s)));
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailMessage"_s), u"Server sedang sibuk"_s);
        // With no detail loaded, Edit must lead nowhere: it passes if there is nothing to click,
        // or if the click does not bring up the form.
        QVERIFY(!page.tree.click(u"chatAssistantEdit"_s) ||
                !page.tree.shown(u"chatAssistantFormView"_s));
        QVERIFY(page.tree.click(u"chatAssistantDetailReload"_s));
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Satu Toko"_s);
    }

    // After a save the wide page shows the saved assistant's preview and corrects the list in
    // place: a new one first, a changed one where it stood.
    void savedShowsPreview_data() {
        QTest::addColumn<bool>("isNew");
        QTest::newRow("new") << true;
        QTest::newRow("changed") << false;
    }
    void savedShowsPreview() {
        QFETCH(bool, isNew);
        // No page here, just the cubits and the switch that moves between them. The switch is
        // declared last and so destroyed first, before the cubits it was given.
        HomeWorld world;
        seedThree(world.backend.world());
        ChatAssistantViewCubit view;
        ChatAssistantsCubit list;
        ChatAssistantDetailCubit detail;
        ChatAssistantSwitch moves;
        moves.setView(&view);
        moves.setDetail(&detail);
        moves.setProperty("list", QVariant::fromValue(&list));
        list.getChatAssistants();
        QTRY_COMPARE(list.state().chatAssistants.size(), 3);
        // Starts from the form, so that being in the preview afterwards is the work of saved().
        view.toAddView();
        // The backend has stored it by now.
        if (isNew)
            world.backend.world().assistants.insert({{u"id"_s, 4}, {u"title"_s, u"Disimpan"_s}});
        ChatAssistantDetailEntity saved;
        saved.id = isNew ? 4 : 2;
        saved.title = u"Disimpan"_s;
        moves.saved(saved, isNew);
        QVERIFY(moves.inPreview());
        QCOMPARE(view.state().chatAssistant->id, saved.id);
        const QList<ChatAssistantEntity> rows = list.state().chatAssistants;
        QCOMPARE(rows.size(), isNew ? 4 : 3);
        // The new id 4 goes in front at index 0 and makes four rows; the changed id 2 stays at
        // index 1 of three.
        QCOMPARE(rows.at(isNew ? 0 : 1).title, std::optional(u"Disimpan"_s));
        QTRY_VERIFY(detail.state().succeeded());
        QCOMPARE(detail.state().detail->id, saved.id);
        // One list request in total, the one made at the start: the rows were corrected without
        // reading the page again.
        QCOMPARE(world.backend.requestsTo(u"ai/templates"_s).size(), 1);
    }

    // Agents may not write assistants: no tick, no delete request.
    void agentWritesNothing() {
        HomeWorld world(agentUser());
        seedThree(world.backend.world());
        ChatAssistantsCubit list;
        DeleteChatAssistantCubit deletes;
        ChatAssistantTable table;
        table.setList(&list);
        table.setDeletes(&deletes);
        QVERIFY(!table.canWrite());
        list.getChatAssistants();
        // Reading still works for an agent, so the refusals below are not due to an empty table.
        QTRY_COMPARE(table.rows().size(), 3);
        table.selectAll(true);
        QCOMPARE(table.selectedCount(), 0);
        // The refusal shows in the return value at once, even for an id that is in the list, and
        // nothing reaches the backend.
        QVERIFY(!table.remove({1}));
        QCOMPARE(world.backend.requestsTo(u"ai/template/bulk-remove"_s).size(), 0);
    }

    // Pulling the list down past its top reads the first page again, wide and narrow.
    void pullDownReadsAgain_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("first");
        QTest::newRow("desktop") << 1280 << u"chatAssistantRow0"_s;
        QTest::newRow("phone") << 500 << u"chatAssistantItem0"_s;
    }
    void pullDownReadsAgain() {
        QFETCH(int, width);
        QFETCH(QString, first);
        AssistantPageTree page(width);
        QTRY_VERIFY(page.tree.shown(first));
        const qsizetype asked = page.requests("GET", u"ai/templates"_s);
        QQuickItem* row = page.tree.shownItem(first);
        // Presses in the middle of the first row, 10 pixels below its top edge, in scene
        // coordinates as the window's mouse events need them.
        QPoint at = row->mapToScene(QPointF(row->width() / 2, 10)).toPoint();
        QTest::mousePress(page.tree.window(), Qt::LeftButton, {}, at);
        // Twelve moves of 15 pixels make a drag of 180. Many small steps are needed for the list
        // to take it as a drag; a single jump from press to release would not show it the
        // movement.
        for (int step = 0; step < 12; ++step) {
            at.ry() += 15;
            QTest::mouseMove(page.tree.window(), at);
        }
        QTest::mouseRelease(page.tree.window(), Qt::LeftButton, {}, at);
        // Exactly one more read: a drag that fired the refresh twice would fail here.
        QTRY_COMPARE(page.requests("GET", u"ai/templates"_s), asked + 1);
        QTRY_VERIFY(page.tree.shown(first));
    }

    // Wide table: pulling it up past its end asks for the next page; while that page is on its
    // way, a pull down asks nothing more.
    void pullUpAsksNextPage() {
        AssistantPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
        QQuickItem* rows = page.tree.shownItem(u"chatAssistantRows"_s);
        QVERIFY(rows);
        // The pull and the count taken next must start from a list that no longer moves.
        QTRY_VERIFY(listAtRest(rows));
        const qsizetype asked = page.requests("GET", u"ai/templates"_s);
        // Leaves the next list request unanswered, which keeps that page on its way for the rest
        // of the test. Limited to one, so a wrongly sent second request would be answered normally
        // and still be counted.
        page.world.backend.injectFault("GET", u"ai/templates"_s, FakeFault::hanging().limitedTo(1));
        // The argument false pulls up, true further down pulls down. The callback is where the
        // loading ring has to be on show; a failed check in it leaves the callback, not the test.
        QVERIFY(pullList(page.tree.window(), rows, false, [&] {
            QVERIFY(page.tree.shownItem(u"pullToRefreshRing"_s));
            for (const bool dark : {false, true}) {
                AppTheme::instance().setDark(dark);
                page.tree.screenshot(page.shotName(u"pull_up"_s, dark));
            }
            AppTheme::instance().setDark(false);
        }));
        // Waits until the request is actually being held, since the pull down proves nothing
        // unless one is pending.
        QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
        QCOMPARE(page.requests("GET", u"ai/templates"_s), asked + 1);
        QByteArray query;
        // Keeps overwriting, so what remains is the query of the latest list request.
        for (const RecordedRequest& request : page.world.backend.requests())
            if (request.path.startsWith(u"ai/templates"_s))
                query = request.query;
        // The seeded assistants fill less than a page: the page at the end is page 1.
        QCOMPARE(QUrlQuery(QString::fromUtf8(query)).queryItemValue(u"page"_s), u"1"_s);
        QTRY_VERIFY(listAtRest(rows));

        QVERIFY(pullList(page.tree.window(), rows, true));
        QTRY_VERIFY(listAtRest(rows));
        QCOMPARE(page.requests("GET", u"ai/templates"_s), asked + 1);
        // Lets the held page arrive, and the rows must still be there once it does.
        page.world.backend.releaseHeldRequests();
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow2"_s));
    }

    // Phone: cards, the delete question with Delete as its answer, the detail as a page of its
    // own and back.
    void phone() {
        AssistantPageTree page(500);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantItem2"_s));
        QCOMPARE(page.rowText(u"chatAssistantItem2"_s, u"chatAssistantStoreCountText"_s),
                 u"3 Toko"_s);
        // A card leaves the stores out altogether when there are none, unlike the wide table,
        // which shows "-".
        QVERIFY(!page.inRow(u"chatAssistantItem0"_s, u"chatAssistantStores"_s));
        QCOMPARE(page.rowText(u"chatAssistantItem1"_s, u"chatAssistantStoreName"_s),
                 u"Toko Batik"_s);
        page.screenshots(u"phone"_s);

        QVERIFY(
            page.tree.clickAt(page.inRow(u"chatAssistantItem1"_s, u"chatAssistantItemTitle"_s)));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantMobileScreen"_s));
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Satu Toko"_s);
        page.screenshots(u"phone_detail"_s);
        QVERIFY(page.tree.click(u"chatAssistantMobileBack"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantItem0"_s));

        QVERIFY(
            page.tree.clickAt(page.inRow(u"chatAssistantItem0"_s, u"chatAssistantItemDelete"_s)));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        QCOMPARE(page.tree.text(u"deleteMessage"_s), u"Hapus Asisten Tanpa Toko?"_s);
        page.tree.screenshot(u"assistant_list_phone_delete.png"_s);
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"deleteConfirm"_s)));
        // Cards are numbered by position: with three cut to two, index 2 disappears, and the
        // former item 1 moves up to item 0, as the next check confirms.
        QTRY_VERIFY(!page.tree.shown(u"chatAssistantItem2"_s));
        QCOMPARE(page.rowText(u"chatAssistantItem0"_s, u"chatAssistantItemTitle"_s),
                 u"Asisten Satu Toko"_s);
        // Deleting a single card uses the same bulk request as the wide table's selection, and is
        // sent once.
        QCOMPARE(page.requests("POST", u"ai/template/bulk-remove"_s), 1);
    }
};

// The class has Q_OBJECT but lives in a .cpp, so its moc file has to be included after the class
// definition, as the last line does.
PELNARI_TEST(AssistantListTest)
#include "test_assistant_list.moc"
