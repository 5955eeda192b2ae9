/*
 * Runs the assistant cubits against the fixture's fake backend: the paged list, the detail load,
 * the three writes and the view switch. The fixture hands out the use cases a cubit needs, and its
 * backend offers an editable world, a record of requests, and faults that hold or spoil an answer.
 * AssistantList records what the list cubit publishes, so a test can count publications as well as
 * read the latest state. Tests about overlapping calls follow one order: hold a request, wait
 * until the backend has it, act, release it, then check the list.
 */
#include "core/services/http/network_access.h"
#include "cubits/add_chat_assistant/add_chat_assistant_cubit.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/delete_chat_assistant/delete_chat_assistant_cubit.h"
#include "cubits/update_chat_assistant/update_chat_assistant_cubit.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/usecases/chat_assistant/create_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/delete_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/get_chat_assistants_use_case.h"
#include "feature/domain/usecases/chat_assistant/get_detail_chat_assistant_use_case.h"
#include "feature/domain/usecases/chat_assistant/update_chat_assistant_use_case.h"
#include "support/appear_limit.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString listPath = u"ai/templates"_s;

// The world's assistants: `count` numbered ones, nothing else.
void seedAssistants(FakeWorld& world, int count) {
    // The predicate accepts every row, so whatever the world held is gone before the numbered rows
    // go in. A count of 0 leaves it empty.
    world.assistants.removeWhere([](const QJsonObject&) { return true; });
    for (int i = 1; i <= count; ++i)
        world.assistants.insert({{u"id"_s, i}, {u"title"_s, u"Asisten %1"_s.arg(i)}});
}

// Member order matters: the holder takes its use case from the fixture and its clock lambda reads
// the clock, so both are declared before it and outlive it.
struct AssistantList {
    InboxActionFixture fixture;
    // No test here moves this value, so two loads in one test read the same time from it.
    qint64 clock = 1'700'000'000'000;
    ChatAssistantsCubit holder{fixture.get<GetChatAssistantsUseCase>(), [this] { return clock; }};
    QList<ChatAssistantsState> states;

    explicit AssistantList(int count) {
        seedAssistants(fixture.backend().world(), count);
        // Connected after construction, so states misses the initial state and is empty until the
        // first publication. Calling last() on it before a load would fail.
        QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                         [this] { states.append(holder.state()); });
    }
    // Gives the page numbers in the order the requests were recorded. A request that is still held
    // counts too, which lets a test check what was asked before any answer exists.
    QList<qint64> askedPages() const {
        QList<qint64> pages;
        for (const RecordedRequest& request : fixture.app.http.backend.requestsTo(listPath)) {
            const QUrlQuery query(QString::fromLatin1(request.query));
            pages.append(query.queryItemValue(u"page"_s).toLongLong());
        }
        return pages;
    }
    // Loads and waits for the publication that ends the load.
    bool load(bool isRefresh = false) {
        // A refresh publishes twice, first the emptied loading state and then its result, while a
        // plain load publishes only its result. With 2 states recorded, a refresh therefore waits
        // for the fourth and a plain load for the third.
        const int before = states.size() + (isRefresh ? 1 : 0);
        holder.getChatAssistants(isRefresh);
        // A failed load publishes as well, so true means that the load ended, not that it
        // succeeded. False means nothing arrived within the limit.
        return QTest::qWaitFor([&] { return states.size() > before; }, appearLimitMs);
    }
};

// Only id and title are set. The other fields keep their defaults, which matters when update()
// applies this detail to a row.
ChatAssistantDetailEntity detailOf(qint64 id, const QString& title) {
    ChatAssistantDetailEntity detail;
    detail.id = id;
    detail.title = title;
    return detail;
}

// Keeps the order of the rows, so comparing the result checks order as well as content, and an
// index in it is also a row index.
QList<qint64> idsOf(const ChatAssistantsState& state) {
    QList<qint64> ids;
    for (const ChatAssistantEntity& row : state.chatAssistants)
        ids.append(row.id);
    return ids;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table,
// and the slot of the same name without the suffix then runs once per row.
class AssistantHoldersTest : public QObject {
    Q_OBJECT

private slots:
    // Page 1 first, 25 a page, no search; pages follow until one is short or empty, and the
    // page at the end is what a later call asks for.
    void paging() {
        // Exactly one full page: 25 rows do not tell the cubit whether more follow, so it takes a
        // second request to find the end.
        AssistantList list(25);
        QVERIFY(list.load());
        QCOMPARE(list.states.last().status, DataStatusEnum::loaded);
        QCOMPARE(list.states.last().chatAssistants.size(), 25);
        const QUrlQuery first(
            QString::fromLatin1(list.fixture.backend().requestsTo(listPath).first().query));
        QCOMPARE(first.queryItemValue(u"pageSize"_s), u"25"_s);
        QVERIFY(first.queryItemValue(u"q"_s).isEmpty());

        // Page 2 comes back empty. That marks the end and moves the page to 2, but the 25 rows
        // stay.
        QVERIFY(list.load());
        const ChatAssistantsState last = list.holder.state();
        QCOMPARE(last.param.page, 2);
        QVERIFY(last.isLastPage);
        QCOMPARE(last.chatAssistants.size(), 25);

        list.fixture.backend().world().assistants.insert(
            {{u"id"_s, 26}, {u"title"_s, u"Asisten baru"_s}});
        // The end is not final: with row 26 in the world, another call asks for page 2 again and
        // appends the one row. The page is still short, so isLastPage stays true.
        QVERIFY(list.load());
        QCOMPARE(list.askedPages(), (QList<qint64>{1, 2, 2}));
        QCOMPARE(list.holder.state().chatAssistants.size(), 26);
        QVERIFY(list.holder.state().isLastPage);
        // The clock has not moved between the two loads, so the cubit must push the time forward
        // itself for the later state to compare as newer.
        QVERIFY(*list.holder.state().time > *last.time);
    }

    // A refresh empties the list at once, then shows page 1 alone; calls during it do nothing.
    void refresh() {
        AssistantList list(30);
        QVERIFY(list.load());
        QVERIFY(list.load());
        QCOMPARE(list.holder.state().chatAssistants.size(), 30);
        // The fault is limited to one request, so it holds the refresh and nothing after it. The
        // load() helper would not do here, since it waits for the end of the load.
        list.fixture.backend().injectFault("GET", listPath, FakeFault::hanging().limitedTo(1));
        const int before = list.states.size();
        list.holder.getChatAssistants(true);
        // Checked without running the event loop, so the emptied state has to be published inside
        // the call itself.
        QCOMPARE(list.states.size(), before + 1);
        const ChatAssistantsState refreshing = list.states.last();
        QCOMPARE(refreshing.status, DataStatusEnum::loading);
        QVERIFY(refreshing.chatAssistants.isEmpty());
        QCOMPARE(refreshing.param.page, 0);
        // Releasing before the request has arrived would let nothing go and leave the refresh
        // hanging, so the test waits for it first.
        QTRY_COMPARE(list.fixture.backend().heldRequestCount(), 1);

        // Neither a plain call nor a second refresh may publish or send anything now. A request
        // slipping through would show up as a fourth entry in the asked pages.
        list.holder.getChatAssistants();
        list.holder.getChatAssistants(true);
        QCOMPARE(list.states.size(), before + 1);
        list.fixture.backend().releaseHeldRequests();
        QTRY_COMPARE(list.holder.state().status, DataStatusEnum::loaded);
        // Back to 25 from 30: the rows of page 2 return only when a later call asks for them.
        QCOMPARE(list.holder.state().chatAssistants.size(), 25);
        QCOMPARE(list.askedPages(), (QList<qint64>{1, 2, 1}));
    }

    // A load-more still under way when a refresh starts never replaces the refreshed list.
    void staleLoadMoreDropped() {
        AssistantList list(30);
        QVERIFY(list.load());
        list.fixture.backend().injectFault("GET", listPath, FakeFault::hanging().limitedTo(1));
        list.holder.getChatAssistants();
        QTRY_COMPARE(list.fixture.backend().heldRequestCount(), 1);
        // The load-more has used up the fault, so the refresh is answered while page 2 is still
        // held.
        QVERIFY(list.load(true));
        QCOMPARE(list.holder.state().chatAssistants.size(), 25);
        const ChatAssistantsState refreshed = list.holder.state();
        // Created after the refresh has ended and before the release, so the one reply it counts
        // is the held page 2. Without this wait the comparison could pass simply because the late
        // answer had not arrived yet.
        QSignalSpy replies(&sharedNetworkAccessManager(), &QNetworkAccessManager::finished);
        list.fixture.backend().releaseHeldRequests();
        // The late page 2 has reached the client and changed nothing.
        QTRY_COMPARE(replies.size(), 1);
        QCOMPARE(list.holder.state(), refreshed);
        QCOMPARE(refreshed.param.page, 1);
        QCOMPARE(list.askedPages(), (QList<qint64>{1, 2, 1}));
    }

    // A load-more page joins the list as it is when it lands: a delete, a rename or a tick
    // made while it travelled stays, and a second call meanwhile asks for nothing.
    void editsWhileALoadMoreTravels_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete") << u"delete"_s;
        QTest::newRow("rename") << u"rename"_s;
        QTest::newRow("tick") << u"tick"_s;
    }
    void editsWhileALoadMoreTravels() {
        QFETCH(QString, edit);
        AssistantList list(30);
        QVERIFY(list.load());
        list.fixture.backend().injectFault("GET", listPath, FakeFault::hanging().limitedTo(1));
        list.holder.getChatAssistants();
        QTRY_COMPARE(list.fixture.backend().heldRequestCount(), 1);
        list.holder.getChatAssistants();
        QCOMPARE(list.askedPages(), (QList<qint64>{1, 2}));
        // The delete is made in the world and in the list, as a real one would be. The rename and
        // the tick exist in the list alone, so replacing the rows with the backend's page 1 would
        // lose them and fail the checks at the end.
        if (edit == u"delete") {
            list.fixture.backend().world().assistants.removeWhere(
                [](const QJsonObject& row) { return row.value(u"id"_s).toInteger() == 3; });
            list.holder.remove({3});
        } else if (edit == u"rename") {
            list.holder.update(detailOf(4, u"Asisten diganti"_s));
        } else {
            list.holder.setSelected(5, true);
        }
        list.fixture.backend().releaseHeldRequests();
        QTRY_COMPARE(list.holder.state().status, DataStatusEnum::loaded);
        // A delete shifts the pages: without row 3, page 1 reaches to 26 and page 2 starts at 27,
        // so more loads may be needed to get every row. The cap of 5 turns a list that never
        // reaches its end into a failure instead of an endless loop.
        for (int more = 0; more < 5 && !list.holder.state().isLastPage; ++more)
            QVERIFY(list.load());
        QVERIFY(list.holder.state().isLastPage);
        const QList<qint64> ids = idsOf(list.holder.state());
        // All 30 ids in order, or 29 after the delete. Row 26, which the shift moves onto page 1,
        // must be there and no id may appear twice.
        QList<qint64> expected;
        for (qint64 id = 1; id <= 30; ++id)
            if (edit != u"delete" || id != 3)
                expected.append(id);
        QCOMPARE(ids, expected);
        const QList<ChatAssistantEntity>& rows = list.holder.state().chatAssistants;
        // Rows 4 and 5 are checked in all three runs, so an edit that touches the wrong field or
        // row fails as well.
        QCOMPARE(rows.at(ids.indexOf(4)).title.value_or(QString()),
                 edit == u"rename" ? u"Asisten diganti"_s : u"Asisten 4"_s);
        QCOMPARE(rows.at(ids.indexOf(5)).isSelected, edit == u"tick");
    }

    // A failed load-more keeps the rows and the page; the next call asks for the same page.
    void failedLoadMore_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("text");
        // The server's own text wins, even with no screen language. Without one the message is the
        // cubit's text in the screen's language, and with no language either it is plain "failed".
        QTest::newRow("server text") << "en" << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("server text, no screen")
            << "" << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("no server text, id")
            << "id" << ActionReply::refusedNoText << "Gagal dapatkan data AI Chat Assistant";
        QTest::newRow("unreadable, en")
            << "en" << ActionReply::unreadable << "Failed get data AI Chat Assistant";
        QTest::newRow("unreadable, no screen") << "" << ActionReply::unreadable << "failed";
    }
    void failedLoadMore() {
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(QString, text);
        AssistantList list(30);
        list.fixture.useScreenLanguage(language);
        QVERIFY(list.load());
        const ChatAssistantsState loaded = list.holder.state();
        // Set after the first load, so it is page 2 that fails.
        list.fixture.answerNext("GET", listPath, reply);
        QVERIFY(list.load());
        const ChatAssistantsState failed = list.holder.state();
        QCOMPARE(failed.status, DataStatusEnum::failed);
        QCOMPARE(failed.messageError, std::optional(text));
        QCOMPARE(failed.chatAssistants, loaded.chatAssistants);
        // The page staying at 1 is what makes the retry ask for 2 again, giving 1, 2, 2.
        QCOMPARE(failed.param, loaded.param);
        QVERIFY(list.load());
        QCOMPARE(list.askedPages(), (QList<qint64>{1, 2, 2}));
        QCOMPARE(list.holder.state().chatAssistants.size(), 30);
        QVERIFY(!list.holder.state().messageError);
    }

    // Local edits after a save or a delete, without a reload.
    void localEdits() {
        AssistantList list(3);
        QVERIFY(list.load());
        const int publications = list.states.size();
        // An id the list does not hold changes nothing and publishes nothing, so listeners are not
        // woken for it.
        list.holder.update(detailOf(99, u"Tidak ada"_s));
        list.holder.setSelected(99, true);
        QCOMPARE(list.states.size(), publications);

        // Ticked before the update on purpose: applying a detail also unticks the row, which only
        // shows if it was ticked.
        list.holder.setSelected(2, true);
        QVERIFY(list.holder.state().chatAssistants.at(1).isSelected);
        list.holder.update(detailOf(2, u"Asisten Dua"_s));
        QCOMPARE(list.holder.state().chatAssistants.at(1).title, std::optional(u"Asisten Dua"_s));
        QVERIFY(!list.holder.state().chatAssistants.at(1).isSelected);
        list.holder.add(detailOf(7, u"Asisten Tujuh"_s));
        list.holder.remove({1, 42});
        // From 1, 2, 3 the add puts 7 in front, giving 7, 1, 2, 3. The remove then takes out 1 and
        // ignores the unknown 42.
        QCOMPARE(idsOf(list.holder.state()), (QList<qint64>{7, 2, 3}));
        QCOMPARE(list.holder.state().status, DataStatusEnum::loaded);

        // This list has never been loaded, yet it accepts a new row.
        AssistantList empty(0);
        empty.holder.add(detailOf(5, u"Pertama"_s));
        QCOMPARE(idsOf(empty.holder.state()), QList<qint64>{5});
    }

    // One load and the three writes: loading (with what was asked), then the answer or the
    // failure text.
    void callsAndTheirTexts_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("language");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<QString>("text"); // empty: succeeds
        QTest::newRow("detail") << "detail"
                                << "id" << ActionReply::served << "";
        QTest::newRow("detail, no server text, id")
            << "detail"
            << "id" << ActionReply::refusedNoText << "Gagal dapatkan data AI Chat Assistant";
        // Unlike a list load or a create, the detail load does not show the server's text: without
        // a screen language the message is plain "failed".
        QTest::newRow("detail, server text, no screen")
            << "detail"
            << "" << ActionReply::refusedWithText << "failed";
        QTest::newRow("create") << "create"
                                << "en" << ActionReply::served << "";
        QTest::newRow("create, server text")
            << "create"
            << "en" << ActionReply::refusedWithText << serverRefusalText;
        QTest::newRow("create, unreadable, id")
            << "create"
            << "id" << ActionReply::unreadable << "Gagal membuat AI Chat Assistant";
        QTest::newRow("update") << "update"
                                << "en" << ActionReply::served << "";
        QTest::newRow("update, no server text, en")
            << "update"
            << "en" << ActionReply::refusedNoText << "Failed to update AI Chat Assistant";
        QTest::newRow("delete") << "delete"
                                << "en" << ActionReply::served << "";
        QTest::newRow("delete, unreadable, id")
            << "delete"
            << "id" << ActionReply::unreadable << "Gagal hapus AI Chat Assistant";
    }
    void callsAndTheirTexts() {
        QFETCH(QString, call);
        QFETCH(QString, language);
        QFETCH(ActionReply, reply);
        QFETCH(QString, text);
        InboxActionFixture fixture;
        fixture.useScreenLanguage(language);
        ChatAssistantDetailCubit detail(fixture.get<GetDetailChatAssistantUseCase>());
        AddChatAssistantCubit create(fixture.get<CreateChatAssistantUseCase>());
        UpdateChatAssistantCubit update(fixture.get<UpdateChatAssistantUseCase>());
        DeleteChatAssistantCubit remove(fixture.get<DeleteChatAssistantUseCase>());
        PromptAIParam prompt;
        prompt.title = u"Asisten Uji"_s;
        // Gives the shared checks below one way to read whichever cubit was called. The lambdas
        // refer to the cubits, so each call returns the current state and not a copy from the
        // start.
        std::function<AssistantCallState()> state;
        if (call == u"detail") {
            fixture.answerNext("GET", u"ai/template/{id}"_s, reply);
            detail.getChatAssistantDetail(2);
            state = [&] { return detail.state(); };
            QCOMPARE(state().id, std::optional<qint64>(2));
        } else if (call == u"create") {
            fixture.answerNext("POST", u"ai/template"_s, reply);
            create.create(prompt);
            state = [&] { return create.state(); };
        } else if (call == u"update") {
            fixture.answerNext("PUT", u"ai/template"_s, reply);
            prompt.id = 1;
            update.update(prompt);
            state = [&] { return update.state(); };
        } else {
            fixture.answerNext("POST", u"ai/template/bulk-remove"_s, reply);
            remove.remove({1, 3});
            state = [&] { return remove.state(); };
            QCOMPARE(state().ids, (QList<qint64>{1, 3}));
        }
        // No event loop has run since the call, so loading must be set before the call returns.
        // Otherwise the wait below would end at once, before any answer.
        QVERIFY(state().loading());
        QTRY_VERIFY(!state().loading());
        if (!text.isEmpty()) {
            QVERIFY(state().failed());
            QCOMPARE(state().message, text);
            if (call == u"detail")
                QCOMPARE(state().id, std::optional<qint64>(2));
            return;
        }
        QVERIFY(state().succeeded());
        if (call == u"delete") {
            QCOMPARE(state().ids, (QList<qint64>{1, 3}));
            // The row is gone from the world too, so the request really reached the backend with
            // the right ids.
            QVERIFY(!fixture.backend().world().assistants.find(1));
        } else if (call == u"detail") {
            // This title comes from the fixture's own world, which this test does not reseed.
            QCOMPARE(state().detail->title, std::optional(u"Asisten Kosmetik Cantik"_s));
        } else {
            QCOMPARE(state().detail->title, std::optional(u"Asisten Uji"_s));
        }
    }

    // Agents keep no assistants: the backend refuses their writes.
    void agentsMayNotWrite() {
        InboxActionFixture fixture;
        const auto session = fixture.backend().accounts().signIn(u"budi.santoso@toko-contoh.test"_s,
                                                                 u"rahasia-demo-2"_s);
        // The token has to be stored before the delete is sent, because the backend judges the
        // write by the account behind it.
        awaitTask(fixture.app.local().setToken(session->token));
        DeleteChatAssistantCubit remove(fixture.get<DeleteChatAssistantUseCase>());
        remove.remove({1});
        QTRY_VERIFY(remove.state().failed());
        // The refusal must also leave the row in place, not just report a failure.
        QVERIFY(fixture.backend().world().assistants.find(1));
    }

    // Only the edit view keeps the assistant of the view before it.
    void viewSwitching() {
        ChatAssistantViewCubit view;
        ChatAssistantEntity a;
        a.id = 4;
        view.toPreviewView(a);
        QCOMPARE(view.state().view, ChatAssistantViewState::preview);
        // Only the detail is passed in, so the assistant checked below can only have come from the
        // preview before it.
        view.toEditView(detailOf(4, u"Empat"_s));
        QCOMPARE(view.state().view, ChatAssistantViewState::edit);
        QCOMPARE(view.state().chatAssistant, std::optional(a));
        QCOMPARE(view.state().chatAssistantDetail->id, 4);
        // Going back to the preview drops the detail, so a later view cannot pick up a stale one.
        view.toPreviewView(a);
        QVERIFY(!view.state().chatAssistantDetail);
        view.toAddView();
        QCOMPARE(view.state().view, ChatAssistantViewState::add);
        QVERIFY(!view.state().chatAssistant);
        view.toListView();
        // Compared with a default-built state, so any field left over from the earlier views fails
        // the test.
        QCOMPARE(view.state(), ChatAssistantViewState{});
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc file has to be included here, after the
// class definition.
PELNARI_TEST(AssistantHoldersTest)
#include "test_assistant_holders.moc"
