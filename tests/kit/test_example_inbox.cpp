/*
 * Runs the example inbox against the fake backend, mostly through the real screen and once with
 * the holder alone. A test prepares rows or faults first, because the screen starts loading as
 * soon as it is created, then drives it with clicks, keys and scrolling. Results are read from
 * three sides: the holder's state and model, the visible items, and the requests the backend
 * recorded. The toast and the theme are shared by the tests and are put back after each.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/example_inbox/example_inbox_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "kit_backend.h"
#include "kit_qml.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/settled_centre.h"
#include "ui_support/settled_picture.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// The example screen as the app shows pages: scaled to its window, texts in Indonesian, the
// toast layer on top.
const char* screenQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.KitExample
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ExampleInboxScreen { anchors.fill: parent }
    CustomToastHost { anchors.fill: parent }
}
)";

// Used both to inject faults and to look up the recorded requests, so the two refer to the same
// endpoint.
const QString listPattern = QStringLiteral("chat/session/list");

// The message is pasted in without escaping, so it must not contain quotes or backslashes.
QByteArray serverError(const char* message) {
    return QByteArrayLiteral("{\"status\":400,\"message\":\"") + message + QByteArrayLiteral("\"}");
}

// Gives -1 when the model has no role of that name.
int roleOf(const QAbstractItemModel& model, const QByteArray& name) {
    return model.roleNames().key(name, -1);
}

// The cursor of every list request so far ("" for a first page).
QStringList cursorsRequested(const KitBackend& kit) {
    QStringList cursors;
    for (const RecordedRequest& request : kit.backend.requestsTo(listPattern))
        cursors.append(QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(u"cursor"_s));
    return cursors;
}

// False for a missing item as well as a hidden one, so a negated check also passes when the item
// was never created.
bool shown(const KitTree& tree, const char* objectName) {
    auto* item = tree.find<QQuickItem>(objectName);
    return item && item->isVisible();
}

// The marker keeps a missing item from passing a comparison with an empty text.
QString textOf(QObject* item) {
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

void click(QQuickWindow* window, QQuickItem* item) {
    const QPoint centre = settledCentre(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
}

void scrollToEnd(const KitTree& tree) {
    QMetaObject::invokeMethod(tree.find("exampleInboxList"), "positionViewAtEnd");
}

// A failed QVERIFY leaves only this helper; the calling test is marked as failed but carries on.
void saveScreenshot(QQuickWindow* window, const QString& name) {
    settleForPicture(window);
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    QVERIFY(image.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// The holder is found inside the tree, so the pointer is good only as long as the tree lives.
struct LoadedScreen {
    KitTree tree;
    ExampleInboxCubit* holder = nullptr;
};

// If the QML does not load, the errors are logged and holder is null, which is why the tests check
// it first.
LoadedScreen loadScreen() {
    LoadedScreen screen;
    QString errors;
    screen.tree = loadTree(screenQml, &errors);
    if (!screen.tree.window())
        qWarning("%s", qPrintable(errors));
    screen.holder = screen.tree.find<ExampleInboxCubit>("exampleInboxHolder");
    return screen;
}

} // namespace

// The worked example of a screen against the fake backend: paging, selection, the loading,
// empty and error states, and the error toast.
class ExampleInboxTest : public QObject {
    Q_OBJECT
private slots:
    // Both objects outlive a test: a toast left showing or a dark theme would carry over into the
    // next one.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // Scrolling to the end pages in the rest, 20 rows at a time, until the backend has no next
    // cursor; a conversation without the shown fields shows nothing for them.
    void scrollingPagesInEveryConversation() {
        KitBackend kit;
        FakeWorld& world = kit.backend.world();
        // Looks for the conversation with the latest activity, which the list is expected to show
        // first. Zero means none found yet, and on a tie the earlier row is kept.
        qint64 newest = 0;
        for (const QJsonObject& row : world.conversations.rows()) {
            const qint64 buyerId = row.value(u"buyer_id"_s).toInteger();
            if (newest == 0 || world.activityOf(buyerId) > world.activityOf(newest))
                newest = buyerId;
        }
        // This points at the backend's own row, so the edits below end up in the reply. They have
        // to be made before the screen loads.
        QJsonObject* first = world.conversations.find(newest);
        QVERIFY(first);
        for (const char* key : {"buyer_name", "store_name", "last_message"})
            first->remove(QLatin1String(key));
        // The count is present but null while the other fields are absent, so both forms of a
        // missing value are covered.
        first->insert(u"unread_message_count"_s, QJsonValue::Null);

        LoadedScreen screen = loadScreen();
        QVERIFY(screen.holder);
        // Nobody calls load() here: the screen does it itself, and the indicator has to be up
        // before the reply is waited for.
        QVERIFY(shown(screen.tree, "exampleInboxLoading"));
        QTRY_COMPARE(screen.holder->rows().count(), ExampleInboxCubit::kPageSize);
        QVERIFY(!shown(screen.tree, "exampleInboxLoading"));

        QTRY_VERIFY(screen.tree.find("exampleInboxRow1"));
        QObject* firstRow = screen.tree.find("exampleInboxRow0");
        QVERIFY(firstRow);
        QCOMPARE(screen.holder->rows().at(0).buyerId, newest);
        for (const char* part :
             {"exampleInboxRowName", "exampleInboxRowStore", "exampleInboxRowMessage"})
            QCOMPARE(textOf(firstRow->findChild<QObject*>(QLatin1String(part))), QString());
        QVERIFY(!firstRow->findChild<QQuickItem*>(u"exampleInboxRowUnread"_s)->isVisible());
        // Refers to an item in the model's current list, so it is used up before scrolling brings
        // in a new list.
        const ConversationEntity& second = screen.holder->rows().at(1);
        QObject* secondRow = screen.tree.find("exampleInboxRow1");
        QCOMPARE(textOf(secondRow->findChild<QObject*>(u"exampleInboxRowName"_s)),
                 *second.buyerName);
        QCOMPARE(textOf(secondRow->findChild<QObject*>(u"exampleInboxRowStore"_s)),
                 *second.storeName);

        // The count grows to 40 and then to 60.
        for (int pages = 2; pages <= 3; ++pages) {
            scrollToEnd(screen.tree);
            QTRY_COMPARE(screen.holder->rows().count(), pages * ExampleInboxCubit::kPageSize);
        }
        const int total = static_cast<int>(world.conversations.rows().size());
        // With 20 rows a page, 60 conversations fill exactly three pages, so the last page cannot
        // be recognised by being short.
        QCOMPARE(total, 60);
        scrollToEnd(screen.tree);
        QTRY_VERIFY(shown(screen.tree, "exampleInboxEnd"));
        QVERIFY(!screen.holder->rows().canFetchMore({}));

        const QStringList cursors = cursorsRequested(kit);
        // Three requests and no fourth: the end has to be known from the missing cursor of the
        // third page, not from an extra empty page.
        QCOMPARE(cursors.size(), 3);
        QCOMPARE(cursors.first(), QString());
        QVERIFY(!cursors[1].isEmpty() && !cursors[2].isEmpty() && cursors[1] != cursors[2]);
        // Repeated ids would collapse in the set, so a size equal to the total shows that no
        // conversation came twice and none was left out.
        QSet<qint64> keys;
        for (const ConversationEntity& row : screen.holder->rows().items())
            keys.insert(row.buyerId);
        QCOMPARE(keys.size(), total);
    }

    // The model asks for more whenever its view nears the end; the holder sends one request
    // at a time and none once the last page is in.
    void oneNextPageAtATime() {
        KitBackend kit;
        ExampleInboxCubit holder(kit.api());
        // The state is still idle, so canLoadMore() is false and this must not send a request.
        holder.rows().fetchMore({});
        holder.load();
        // The same while the first page is on its way.
        holder.rows().fetchMore({});
        QTRY_COMPARE(holder.rows().count(), ExampleInboxCubit::kPageSize);

        // The delay keeps the second page loading long enough for the next fetchMore to fall
        // within it.
        kit.backend.injectFault("GET", listPattern, FakeFault::delayed(200ms));
        holder.rows().fetchMore({});
        // Holds right after the call, because requestPage emits the loading state before it starts
        // the request.
        QVERIFY(holder.state().loadingMore());
        holder.rows().fetchMore({});
        QTRY_COMPARE(holder.rows().count(), 2 * ExampleInboxCubit::kPageSize);
        holder.rows().fetchMore({});
        QTRY_COMPARE(holder.rows().count(), 3 * ExampleInboxCubit::kPageSize);
        QVERIFY(holder.state().complete());
        holder.rows().fetchMore({});
        QVERIFY(!holder.state().loadingMore());
        // One load and six calls of fetchMore lead to three requests: the load itself and the two
        // calls made while a loaded state held a cursor.
        QCOMPARE(cursorsRequested(kit).size(), 3);
    }

    // A click selects its row: the "selected" role changes for that row and the one selected
    // before, for no other row and no other role.
    void clickSelectsExactlyThatRow() {
        KitBackend kit;
        LoadedScreen screen = loadScreen();
        QVERIFY(screen.holder);
        QTRY_VERIFY(screen.tree.find("exampleInboxRow4"));
        ExampleInboxCubit::RowModel& rows = screen.holder->rows();
        const int selected = roleOf(rows, "selected");
        QVERIFY(selected >= 0);
        // Attached once the first rows are in, so it records only what the clicks change.
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);

        // Collects the rows touched since the last call and then empties the spy, so each click is
        // judged by itself. The set {-1} stands for a change that named another role, several
        // roles or none, and matches no expected result.
        const auto changedRows = [&] {
            QSet<int> touched;
            for (const QList<QVariant>& change : std::as_const(changes)) {
                if (change.at(2).value<QList<int>>() != QList<int>{selected})
                    return QSet<int>{-1};
                // One signal may cover a range: a change reported from row 2 to row 4 would yield
                // {2, 3, 4} and fail the check after the second click.
                for (int row = change.at(0).toModelIndex().row();
                     row <= change.at(1).toModelIndex().row(); ++row)
                    touched.insert(row);
            }
            changes.clear();
            return touched;
        };
        // Reads the role from every row, so a second row left selected would show up here.
        const auto selectedRows = [&] {
            QSet<int> out;
            for (int row = 0; row < rows.count(); ++row)
                if (rows.data(rows.index(row), selected).toBool())
                    out.insert(row);
            return out;
        };

        click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxRow2"));
        QTRY_COMPARE(selectedRows(), QSet<int>{2});
        QCOMPARE(changedRows(), QSet<int>{2});
        QVERIFY(screen.tree.find("exampleInboxRow2")->property("selected").toBool());

        click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxRow4"));
        QTRY_COMPARE(selectedRows(), QSet<int>{4});
        // Row 2 lost the selection and row 4 gained it; nothing between them may be reported.
        QCOMPARE(changedRows(), (QSet<int>{2, 4}));
        QVERIFY(!screen.tree.find("exampleInboxRow2")->property("selected").toBool());
        QCOMPARE(screen.holder->state().selectedBuyerId, rows.at(4).buyerId);
    }

    // The search text also picks the route: with text the normal backend is searched, without it
    // the backend answers with an empty list.
    void emptyListShowsTheEmptyText_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("search that matches nothing") << QStringLiteral("zzz-tidak-ada");
        QTest::newRow("backend without rows") << QString();
    }
    void emptyListShowsTheEmptyText() {
        QFETCH(QString, search);
        KitBackend kit;
        // The answer is a success with no rows and no cursor, which must lead to the empty text
        // and not to the error or the end marker.
        if (search.isEmpty())
            kit.backend.injectFault(
                "GET", listPattern,
                FakeFault::withStatus(200, "{\"status\":200,\"data\":[],\"next_cursor\":null}"));
        LoadedScreen screen = loadScreen();
        QVERIFY(screen.holder);
        if (!search.isEmpty()) {
            // Waits for the full first page, so the zero rows checked later are the result of the
            // search.
            QTRY_COMPARE(screen.holder->rows().count(), ExampleInboxCubit::kPageSize);
            click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxSearch"));
            // toLatin1 limits the search text to Latin-1 characters; the row above uses plain
            // ASCII.
            for (const QChar letter : std::as_const(search))
                QTest::keyClick(screen.tree.window(), letter.toLatin1());
            QTest::keyClick(screen.tree.window(), Qt::Key_Return);
        }

        QTRY_VERIFY(shown(screen.tree, "exampleInboxEmpty"));
        QCOMPARE(screen.holder->rows().count(), 0);
        QCOMPARE(textOf(screen.tree.find("exampleInboxEmpty")), qtTrId("conversation_list_empty"));
        QVERIFY(!shown(screen.tree, "exampleInboxError"));
        QVERIFY(!shown(screen.tree, "exampleInboxLoading"));
        QVERIFY(!shown(screen.tree, "exampleInboxEnd"));
        if (!search.isEmpty()) {
            // The last request is the one sent by the Return key, and it must carry the whole text
            // typed.
            const RecordedRequest last = kit.backend.requestsTo(listPattern).constLast();
            QCOMPARE(QUrlQuery(QString::fromUtf8(last.query)).queryItemValue(u"search"_s), search);
        }
    }

    // A failed first page shows its error in the list's place, a failed next page below the
    // rows; both are an error toast too, and the retry buttons load the page that failed.
    void failuresShowAndRetryRecovers() {
        KitBackend kit;
        // Injected before the screen exists, since its first request goes out while it loads.
        kit.backend.injectFault("GET", listPattern,
                                FakeFault::withStatus(400, serverError("Server sedang sibuk")));
        LoadedScreen screen = loadScreen();
        QVERIFY(screen.holder);
        QTRY_VERIFY(shown(screen.tree, "exampleInboxError"));
        QCOMPARE(textOf(screen.tree.find("exampleInboxError")),
                 QStringLiteral("Server sedang sibuk"));
        QVERIFY(shown(screen.tree, "exampleInboxRetry"));
        QVERIFY(!shown(screen.tree, "exampleInboxEmpty"));
        QVERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        QCOMPARE(CustomToast::instance().message(), QStringLiteral("Server sedang sibuk"));

        // Lifted before the retry, so that the repeated request gets a normal answer.
        kit.backend.clearFaults();
        CustomToast::instance().dismiss();
        click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxRetry"));
        QTRY_COMPARE(screen.holder->rows().count(), ExampleInboxCubit::kPageSize);
        QVERIFY(!shown(screen.tree, "exampleInboxError"));
        // The old toast was dismissed above, so one showing now would come from the retry.
        QVERIFY(!CustomToast::instance().showing());

        kit.backend.injectFault("GET", listPattern,
                                FakeFault::withStatus(400, serverError("Halaman gagal")));
        scrollToEnd(screen.tree);
        QTRY_VERIFY(shown(screen.tree, "exampleInboxErrorMore"));
        QCOMPARE(textOf(screen.tree.find("exampleInboxErrorMore")),
                 QStringLiteral("Halaman gagal"));
        // failedWith clears the rows only for a first page, so the 20 already loaded must still be
        // there.
        QCOMPARE(screen.holder->rows().count(), ExampleInboxCubit::kPageSize);
        QVERIFY(!shown(screen.tree, "exampleInboxError"));
        QCOMPARE(CustomToast::instance().message(), QStringLiteral("Halaman gagal"));
        // The failed page is not asked for again until the user says so.
        QVERIFY(!screen.holder->rows().canFetchMore({}));

        kit.backend.clearFaults();
        scrollToEnd(screen.tree); // the footer grew with the error
        // The failed state kept its cursor, so the retry adds the second page to the rows: 20
        // become 40 instead of starting over.
        click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxRetryMore"));
        QTRY_COMPARE(screen.holder->rows().count(), 2 * ExampleInboxCubit::kPageSize);
        QVERIFY(!shown(screen.tree, "exampleInboxErrorMore"));
    }

    // Artefacts for people: the list with a selected row in the light and the dark theme, its
    // end, and the error state with its toast.
    void screenshots() {
        KitBackend kit;
        LoadedScreen screen = loadScreen();
        QVERIFY(screen.holder);
        QTRY_VERIFY(screen.tree.find("exampleInboxRow2"));
        QTRY_VERIFY(screen.tree.window()->isExposed());
        click(screen.tree.window(), screen.tree.find<QQuickItem>("exampleInboxRow1"));
        QTRY_VERIFY(screen.tree.find("exampleInboxRow1")->property("selected").toBool());
        saveScreenshot(screen.tree.window(), QStringLiteral("kit_example_inbox.png"));
        AppTheme::instance().setDark(true);
        saveScreenshot(screen.tree.window(), QStringLiteral("kit_example_inbox_dark.png"));
        AppTheme::instance().setDark(false);
        // Each pass must add rows or QTRY_VERIFY ends the test, so the loop cannot run on without
        // progress.
        while (!screen.holder->state().complete()) {
            const int before = screen.holder->rows().count();
            scrollToEnd(screen.tree);
            QTRY_VERIFY(screen.holder->rows().count() > before);
        }
        // Scrolls once more, because the last page has moved the end of the list further down.
        scrollToEnd(screen.tree);
        QTRY_VERIFY(shown(screen.tree, "exampleInboxEnd"));
        saveScreenshot(screen.tree.window(), QStringLiteral("kit_example_inbox_end.png"));
        AppTheme::instance().setDark(true);

        // The connection is dropped instead of answered with an error status. As load() asks for a
        // first page, its failure removes the rows and the error takes their place.
        kit.backend.injectFault("GET", listPattern, FakeFault::dropped());
        screen.holder->load();
        QTRY_VERIFY(shown(screen.tree, "exampleInboxError"));
        // The lambda is called again on each try, so the toast is looked up afresh until it exists
        // and its slide has reached 0.
        QTRY_VERIFY([&] { // the toast has slid in
            const QObject* box = screen.tree.find("customToast");
            return box && box->property("slide").toDouble() == 0.0;
        }());
        saveScreenshot(screen.tree.window(), QStringLiteral("kit_example_inbox_error_dark.png"));
        // Only the theme changes here, so both pictures show the same error state.
        AppTheme::instance().setDark(false);
        saveScreenshot(screen.tree.window(), QStringLiteral("kit_example_inbox_error.png"));
    }
};

PELNARI_TEST(ExampleInboxTest)

#include "test_example_inbox.moc"
