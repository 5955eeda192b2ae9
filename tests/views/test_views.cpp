/*
 * Tests the cubits behind saved chat views: loading the list page by page, the chat counters, and
 * adding, changing or deleting a view. Each test builds its own InboxActionFixture, whose fake
 * backend both answers and records requests, then waits for the cubit's task and compares the
 * state reached with the requests sent. Special replies have to be armed before the backend picks
 * the answer for the request they are meant for, in one test from inside the signal that announces
 * that request.
 */
#include "cubits/view/view_cubit.h"
#include "cubits/views_main/views_main_cubit.h"
#include "cubits/views_user/views_user_cubit.h"
#include "feature/domain/usecases/chat/get_my_views_use_case.h"
#include "feature/domain/usecases/chat/view_chat_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString viewsPath = QStringLiteral("chat/views");

// Carries no view_id. Seeded rows go in through the world's insert(), while fullPageBody()
// bypasses the world and adds the ids itself.
QJsonObject viewRow(int number) {
    return {{QStringLiteral("view_name"), QStringLiteral("View %1").arg(number)},
            {QStringLiteral("share_to"), QStringLiteral("me")},
            {QStringLiteral("share_to_other"), false}};
}

// Clears the views the world came with, so that exactly count rows remain. They are named View 1
// to View count, which lets a test recognise the last one by name.
void seedViews(FakeWorld& world, int count) {
    world.views.removeWhere([](const QJsonObject&) { return true; });
    for (int number = 1; number <= count; ++number)
        world.views.insert(viewRow(number));
}

// Lists the page requests in the order they arrived, as page/pageSize: a query of
// page=2&pageSize=100 becomes "2/100". A parameter absent from the query leaves its side of the
// slash empty.
QStringList pagesAsked(const FakeBackend& backend) {
    QStringList pages;
    for (const RecordedRequest& request : backend.requestsTo(viewsPath)) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        pages.append(query.queryItemValue(QStringLiteral("page")) + QLatin1Char('/') +
                     query.queryItemValue(QStringLiteral("pageSize")));
    }
    return pages;
}

// A backend that answers every page with the same full page.
QByteArray fullPageBody() {
    // The 100 rows match the page size the cubit asks for, so nothing in the body itself suggests
    // that this page is the last.
    QJsonArray rows;
    for (int number = 1; number <= 100; ++number) {
        QJsonObject row = viewRow(number);
        row.insert(QStringLiteral("view_id"), number);
        rows.append(row);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), 200},
                                     {QStringLiteral("message"), QStringLiteral("Berhasil")},
                                     {QStringLiteral("data"), rows}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class ViewsTest : public QObject {
    Q_OBJECT

private slots:
    // A page shorter than 100 ends the list, a full one does not. 150 views arrive as 100 and 50;
    // exactly 100 need a second, empty page to show that the list is over; with none, the empty
    // first page is enough.
    void savedViewsPaging_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("pages");

        QTest::newRow("150 views") << 150 << QStringList{"1/100", "2/100"};
        QTest::newRow("exactly 100") << 100 << QStringList{"1/100", "2/100"};
        QTest::newRow("none") << 0 << QStringList{"1/100"};
    }

    void savedViewsPaging() {
        QFETCH(int, count);
        QFETCH(QStringList, pages);

        InboxActionFixture fixture;
        seedViews(fixture.backend().world(), count);
        ViewsUserCubit cubit(fixture.get<GetMyViewsUseCase>());
        QList<int> kinds;
        // Connected before the load starts, so that the loading state is recorded as well.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { kinds.append(cubit.state().kind); });

        awaitTask(cubit.myViews());

        QCOMPARE(pagesAsked(fixture.backend()), pages);
        // One loading and one final state, however many pages were fetched: nothing is published
        // between pages.
        QCOMPARE(kinds, (QList<int>{ViewsUserState::loading, ViewsUserState::hasData}));
        QCOMPARE(cubit.state().views.size(), count);
        // last() must not be called on an empty list, hence the guard. The name proves the order
        // too: with 150 views, the last entry has to be View 150 from the second page.
        if (count > 0)
            QCOMPARE(cubit.state().views.last().viewName, QStringLiteral("View %1").arg(count));
    }

    // A backend that ignores the page number sends page 1 again: the list ends there, with
    // that page's views, instead of asking on until it gives up.
    void savedViewsOfABackendIgnoringThePage() {
        InboxActionFixture fixture;
        // Faults are matched by method and path without the query, so the request for page 2 meets
        // the same fault as the one for page 1.
        fixture.backend().injectFault("GET", viewsPath, FakeFault::withStatus(200, fullPageBody()));
        ViewsUserCubit cubit(fixture.get<GetMyViewsUseCase>());

        awaitTask(cubit.myViews());

        QCOMPARE(pagesAsked(fixture.backend()), (QStringList{"1/100", "2/100"}));
        QCOMPARE(cubit.state().kind, int(ViewsUserState::hasData));
        // 100 and not 200: the repeated page is recognised and its rows are not added a second
        // time.
        QCOMPARE(cubit.state().views.size(), 100);
    }

    // A failed second page fails the whole load: the first page's views are not shown. (A
    // fault injected as a request is recorded applies to that request.)
    void savedViewsFailingLater() {
        InboxActionFixture fixture;
        fixture.useScreenLanguage(QStringLiteral("id"));
        seedViews(fixture.backend().world(), 150);
        // The backend stores a request, emits requestRecorded and only then looks for a fault.
        // When the count reaches 2, the reply armed here therefore hits the request for page 2
        // itself, while page 1 has already been served normally.
        QObject::connect(&fixture.backend(), &FakeBackend::requestRecorded, &fixture.backend(),
                         [&] {
                             if (fixture.requestsTo(viewsPath) == 2)
                                 fixture.answerNext("GET", viewsPath, ActionReply::unreadable);
                         });
        ViewsUserCubit cubit(fixture.get<GetMyViewsUseCase>());
        QList<int> kinds;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { kinds.append(cubit.state().kind); });

        awaitTask(cubit.myViews());

        QCOMPARE(pagesAsked(fixture.backend()), (QStringList{"1/100", "2/100"}));
        QCOMPARE(kinds, (QList<int>{ViewsUserState::loading, ViewsUserState::failed}));
        QCOMPARE(cubit.state().message, QStringLiteral("Terjadi masalah yang tidak diketahui"));
        QVERIFY(cubit.state().views.isEmpty());
    }

    void counters() {
        InboxActionFixture fixture;
        ViewsMainCubit cubit(fixture.get<ViewChatUseCase>());
        awaitTask(cubit.viewsDataChat());
        // QCOMPARE leaves the function on a mismatch, so counters is dereferenced below only once
        // the state is known to hold data.
        QCOMPARE(cubit.state().kind, int(ViewsMainState::hasData));
        QCOMPARE(cubit.state().counters->totalChat,
                 fixture.backend().world().conversations.rows().size());

        // Armed after the first load has finished, so the refusal lands on the second load of the
        // same cubit, which has to move from data to failed.
        fixture.answerNext("GET", QStringLiteral("chat/stats"), ActionReply::refusedNoText);
        awaitTask(cubit.viewsDataChat());
        QCOMPARE(cubit.state().kind, int(ViewsMainState::failed));
        // A refusal without text leaves the message empty; no text of the app's own is put in its
        // place.
        QCOMPARE(cubit.state().message, QString());
    }

    // Each row names the screen language, the operation, whether the view has an id, the armed
    // reply and the expected outcome. Refusals pass the server's text on as it is, even when it is
    // empty. An unreadable answer gets the app's own text in the screen's language, or the bare
    // word "failed" when no language is set.
    void viewOperation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("withId");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");

        const ActionReply served = ActionReply::served;
        QTest::newRow("add") << "en"
                             << "add" << false << served << int(ViewState::submitSuccess)
                             << "View berhasil dibuat";
        QTest::newRow("update") << "en"
                                << "update" << true << served << int(ViewState::submitSuccess)
                                << "View berhasil diubah";
        QTest::newRow("delete") << "id"
                                << "delete" << true << served << int(ViewState::deleteSuccess)
                                << "View berhasil dihapus";
        QTest::newRow("server text") << "en"
                                     << "add" << false << ActionReply::refusedWithText
                                     << int(ViewState::failed) << serverRefusalText;
        QTest::newRow("server without text")
            << "en"
            << "delete" << true << ActionReply::refusedNoText << int(ViewState::failed) << "";
        QTest::newRow("unreadable, en") << "en"
                                        << "update" << true << ActionReply::unreadable
                                        << int(ViewState::failed) << "An unknown problem occurred";
        QTest::newRow("unreadable, id")
            << "id"
            << "add" << false << ActionReply::unreadable << int(ViewState::failed)
            << "Terjadi masalah yang tidak diketahui";
        QTest::newRow("unreadable, no screen")
            << ""
            << "add" << false << ActionReply::unreadable << int(ViewState::failed) << "failed";
        // Without an id there is nothing to address, so the operation has to fail before a request
        // is sent. The served reply in these rows is armed but not used.
        QTest::newRow("update, invented id")
            << "en"
            << "update" << false << served << int(ViewState::failed)
            << "An unknown problem occurred";
        QTest::newRow("delete, invented id")
            << "id"
            << "delete" << false << served << int(ViewState::failed)
            << "Terjadi masalah yang tidak diketahui";
    }

    void viewOperation() {
        QFETCH(QString, language);
        QFETCH(QString, operation);
        QFETCH(bool, withId);
        QFETCH(ActionReply, reply);
        QFETCH(int, kind);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        // Taken from the world, so the id belongs to a view the backend knows and a served update
        // or delete can succeed.
        ViewItemEntity view =
            ViewItemEntity::fromJson(fixture.backend().world().views.rows().first());
        view.viewName = QStringLiteral("Belum dibalas");
        if (!withId)
            view.viewId.reset();
        const QByteArray method = operation == QLatin1String("add")      ? "POST"
                                  : operation == QLatin1String("update") ? "PUT"
                                                                         : "DELETE";
        // Adding posts to the collection, while the other two address one view, whose id the
        // {viewId} placeholder matches whatever it is.
        fixture.answerNext(
            method,
            operation == QLatin1String("add") ? viewsPath : QStringLiteral("chat/views/{viewId}"),
            reply);
        ViewCubit cubit(fixture.app.locator);

        if (operation == QLatin1String("add"))
            awaitTask(cubit.addMyView(view));
        else if (operation == QLatin1String("update"))
            awaitTask(cubit.updateView(view));
        else
            awaitTask(cubit.deleteView(view));

        QCOMPARE(cubit.state().kind, kind);
        QCOMPARE(cubit.state().message, message);
        // Only a successful delete hands the view back in the state, and it has to equal the one
        // passed in; every other outcome leaves it empty.
        QCOMPARE(cubit.state().view,
                 kind == ViewState::deleteSuccess ? std::optional(view) : std::nullopt);
        // Each comparison adds 0 or 1. The prefix test covers both chat/views and chat/views/ with
        // an id behind it, and the method test keeps other kinds of request out of the count.
        qsizetype sent = 0;
        for (const RecordedRequest& request : fixture.backend().requests())
            sent += request.method == method && request.path.startsWith(viewsPath);
        // The conditional binds more loosely than ||, so one request is expected for an add or for
        // a view with an id, and none otherwise.
        QCOMPARE(sent, withId || operation == QLatin1String("add") ? 1 : 0);
    }

    // A view is saved again while the first save is under way: only the newer outcome shows,
    // whenever the older answer arrives.
    void newerSaveOfTheSameViewDropsTheOlderOutcome() {
        InboxActionFixture fixture;
        const ViewItemEntity view =
            ViewItemEntity::fromJson(fixture.backend().world().views.rows().first());
        ViewCubit cubit(fixture.app.locator);
        // The result counts the states caused by the replaced save, and has to be zero. The save
        // is passed as a lambda, which leaves it to the helper when to start it.
        QCOMPARE(fixture.statesFromReplacedRequest(cubit, "PUT",
                                                   QStringLiteral("chat/views/{viewId}"),
                                                   [&] { return cubit.updateView(view); }),
                 0);
        // Zero states from the older save would also be seen if both answers were dropped. The
        // refusal text proves that the newer one did arrive.
        QCOMPARE(cubit.state().message, serverRefusalText);
    }
};

PELNARI_TEST(ViewsTest)
#include "test_views.moc"
