/*
 * Drives the auto-reply holders against the fake backend and checks three things: the states they
 * announce, the requests they send and the rows the backend ends up with. Each test builds its own
 * world, adds rows or faults, calls a holder and waits in the event loop for a state, because
 * replies arrive asynchronously. Checks that follow a call with no wait rely on the holder
 * changing state before the call returns. Expected counts are the fixture's own rows plus those a
 * test adds, so a change to the fixture's seed data shifts them.
 */
#include "autoreply_world.h"
#include "cubits/add_auto_reply/add_auto_reply_cubit.h"
#include "cubits/auto_reply/auto_reply_cubit.h"
#include "cubits/delete_auto_reply/delete_auto_reply_cubit.h"
#include "cubits/store_auto_reply/store_auto_reply_cubit.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/usecases/auto_reply/add_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/auto_reply/change_status_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_multi_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/get_auto_reply_list_use_case.h"
#include "feature/domain/usecases/auto_reply/update_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "support/gateway_faults.h"
#include "support/test_registry.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString listPath = u"autoreply"_s;
const QString storesPath = u"channel/user/mp"_s;
// The holders' fallback text, compared word for word in Indonesian, so the tests depend on the
// language that the world sets. It is expected for a refused id and for a save reply that cannot
// be read.
const QString generalText = u"Terjadi masalah, silahkan coba lagi atau mulai ulang aplikasi"_s;

std::unique_ptr<AutoReplyCubit> templatesOf(AutoReplyWorld& w) {
    return std::make_unique<AutoReplyCubit>(w.app.get<GetChannelStoresUseCase>(),
                                            w.app.get<GetAutoReplyListUseCase>(),
                                            w.app.get<ChangeStatusAutoReplyUseCase>());
}

std::unique_ptr<AddAutoReplyCubit> formOf(AutoReplyWorld& w) {
    return std::make_unique<AddAutoReplyCubit>(AddAutoReplyCubit::UseCases{
        w.app.get<AddAutoReplyResponderUseCase>(), w.app.get<UpdateAutoReplyResponderUseCase>(),
        w.app.get<UploadImageUseCase>(), w.app.get<GetCategoryListUseCase>(),
        w.app.get<GetShortcutListUseCase>()});
}

// More responders of store 601, so the list has a second page: 30 responders in all.
void addResponders(AutoReplyWorld& w, int count) {
    // The contents are numbered from 0, which the search in templatePages counts on, and the rows
    // are active, which activeSwitch needs for a row of the second page. No id is set here, so a
    // test that needs one reads it from the loaded list.
    for (int i = 0; i < count; ++i)
        w.world().autoReplies.insert({{u"channel_id"_s, 64},
                                      {u"store_id"_s, 601},
                                      {u"store_name"_s, u"Batik Nusantara"_s},
                                      {u"content"_s, u"Balasan %1"_s.arg(i)},
                                      {u"image"_s, QJsonValue::Null},
                                      {u"type_reply"_s, u"responder"_s},
                                      {u"is_active"_s, true}});
}

void addStores(AutoReplyWorld& w, int count) {
    // These stores join the ten that the fixture already has, three of which are on channel 64.
    // Tests pick the count to land on or just past a page of 100.
    for (int i = 0; i < count; ++i)
        w.world().stores.insert({{u"channel_id"_s, 64},
                                 {u"channel_name"_s, u"Shopee"_s},
                                 {u"store_name"_s, u"Cabang %1"_s.arg(i)},
                                 {u"is_active"_s, true},
                                 {u"is_expired"_s, false}});
}

// The upload needs a real file on disk. The directory is deleted with its QTemporaryDir, so the
// caller has to keep that object alive until the upload has ended.
QString pngFile(const QTemporaryDir& dir) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(u"balasan.png"_s);
    image.save(path);
    return path;
}

// No id describes a new template, an id describes an edit. The image is an address that is already
// stored, so a test can tell whether a save kept it or replaced it with that of an upload.
AutoReplyResponderRescuerParam responderOf(std::optional<qint64> id, qint64 storeId) {
    AutoReplyResponderRescuerParam param;
    param.id = id;
    param.channelId = 64;
    param.storeId = storeId;
    param.maxResponseTime = 5;
    param.frequencyPeriod = 60;
    param.content = u"Halo kak"_s;
    param.image = u"fakefiles:images/lama.png"_s;
    param.shareTo = ShareToGroupValueEnum::all;
    return param;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Because Q_OBJECT stands in a source file, the
// generated .moc has to be included at the end.
class AutoReplyStateTest : public QObject {
    Q_OBJECT

private slots:
    // Pages of 25 with every filter key in the query; page 1 announces loading, later pages
    // add their rows, and a short page ends the paging.
    void templatePages() {
        AutoReplyWorld w;
        // Ten seeded responders plus 20 make 30, so page 1 is full with 25 rows and page 2 is
        // short with 5.
        addResponders(w, 20);
        auto cubit = templatesOf(w);
        auto states = recordStates(*cubit);
        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::listData));
        // Exactly two announcements: loading, then the rows. An extra one in between would make
        // the view redraw for nothing and fails here.
        QCOMPARE(states->size(), 2);
        QVERIFY(states->first().loading());
        QCOMPARE(cubit->state().count(), 25);
        QCOMPARE(
            w.sent(listPath).last().query,
            QByteArray("store_id=&channel_id=&type_reply=responder&search=&page=1&pageSize=25"));
        QVERIFY(cubit->state().hasMore);
        states->clear();
        cubit->loadMore();
        QTRY_COMPARE(cubit->state().count(), 30);
        // The first state after loadMore must not be the loading state, which is kept for page 1,
        // so the rows already shown stay in place while the next ones arrive.
        QVERIFY(!states->first().loading());
        QVERIFY(!cubit->state().hasMore);
        QCOMPARE(cubit->state().page, 2);
        // With hasMore false, a further loadMore must return without sending anything, so the
        // number of list requests stays as it was.
        const qsizetype asked = w.sent(listPath).size();
        cubit->loadMore();
        QCOMPARE(w.sent(listPath).size(), asked);

        cubit->getAutoReplyData(u"64"_s, 1, u"responder"_s, u"balasan 1"_s, u"601"_s);
        // Of the contents "Balasan 0" to "Balasan 19", the search matches number 1 and numbers 10
        // to 19, which makes 11 rows. The lower-case search text also shows that case is ignored.
        QTRY_COMPARE(cubit->state().count(), 11);
        QCOMPARE(w.sent(listPath).last().query,
                 QByteArray("store_id=601&channel_id=64&type_reply=responder&search=balasan%201&"
                            "page=1&pageSize=25"));
    }

    // A new filter while a page loads: the older reply never shows. A failed later page is
    // asked for again; an empty one ends the paging.
    void staleAndFailedPages() {
        AutoReplyWorld w;
        addResponders(w, 40);
        auto cubit = templatesOf(w);
        // Only the first list request hangs. The filtered one sent after it is answered normally,
        // so the replies arrive in the reverse of the order in which they were asked for.
        w.backend().injectFault("GET", listPath, FakeFault::hanging().limitedTo(1));
        cubit->getAutoReplyData();
        QTRY_COMPARE(w.backend().heldRequestCount(), 1);
        cubit->getAutoReplyData(u"4"_s);
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::listData));
        // Channel 4 has two responders, while the held request would bring a full page of 25. The
        // count therefore tells which of the two replies is being shown.
        QCOMPARE(cubit->state().count(), 2);
        // Taken before the release, so the wait below ends only when the held reply itself has
        // finished. The extra processEvents then runs whatever that reply has queued, and only
        // after that does an unchanged count mean that the old reply was dropped.
        const qsizetype answered = w.finished.size();
        w.backend().releaseHeldRequests();
        QTRY_COMPARE(w.finished.size(), answered + 1);
        QCoreApplication::processEvents();
        QCOMPARE(cubit->state().count(), 2);

        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().count(), 25);
        w.answerNext("GET", listPath, 500, R"({"status":500,"message":"Server sibuk"})");
        cubit->loadMore();
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::failed));
        QCOMPARE(cubit->state().message, u"Server sibuk"_s);
        // The page number moves on only when a page has been read. It is still 1 after the
        // failure, so the next loadMore asks for page 2 again and no rows are skipped.
        QCOMPARE(cubit->state().page, 1);
        QVERIFY(!cubit->state().loadingMore);
        cubit->loadMore();
        QTRY_COMPARE(cubit->state().count(), 50);
        QCOMPARE(cubit->state().page, 2);
        // The 50 rows fill exactly two pages, so hasMore is still true after the second one. Only
        // an empty third page can end the paging, and it must leave the rows and the page number
        // alone.
        w.answerNext("GET", listPath, 200, R"({"status":200,"data":[]})");
        cubit->loadMore();
        QTRY_VERIFY(!cubit->state().hasMore);
        QCOMPARE(cubit->state().kind, int(AutoReplyState::listData));
        QCOMPARE(cubit->state().count(), 50);
        QCOMPARE(cubit->state().page, 2);
    }

    // The switch shows at once and is announced on the 200. A refusal puts it back; after a
    // lost answer it shows what the server holds, read from the page that shows the row, and
    // keeps the choice when that page cannot be read.
    void activeSwitch_data() {
        QTest::addColumn<FakeFault>("writeFault"); // no status: answered
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<bool>("secondPage");
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<int>("kindAfter");
        // Both faults lose the answer to the write. With the first the backend has stored the
        // change, with the second it has not, so the holder cannot tell them apart without reading
        // the list again.
        const FakeFault storedThenLost = gateway_faults::storedThenPage();
        const FakeFault lostUnstored = gateway_faults::pageNothingStored();
        const int failed = AutoReplyState::failed;
        QTest::newRow("accepted") << FakeFault{} << false << false << false << false
                                  << int(AutoReplyState::changeStatusSuccess);
        QTest::newRow("500, nothing stored: back on")
            << FakeFault::withStatus(500, R"({"status":500})") << false << false << true << true
            << failed;
        QTest::newRow("stored, then a gateway page: off as stored")
            << storedThenLost << false << false << false << false << failed;
        QTest::newRow("gateway page, nothing stored: on as held")
            << lostUnstored << false << false << true << true << failed;
        QTest::newRow("gateway page, nothing stored, row on page 2: on as held")
            << lostUnstored << false << true << true << true << failed;
        // The only row where the list and the backend disagree at the end: the switch shows off as
        // chosen while the stored value is still on, because the read that would have settled it
        // failed too.
        QTest::newRow("gateway page, page unreadable: off as chosen")
            << lostUnstored << true << false << false << true << failed;
    }
    void activeSwitch() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(bool, secondPage);
        QFETCH(bool, shownAfter);
        QFETCH(bool, storedAfter);
        QFETCH(int, kindAfter);
        AutoReplyWorld w;
        addResponders(w, 20);
        auto cubit = templatesOf(w);
        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().count(), 25);
        if (secondPage) {
            cubit->loadMore();
            QTRY_COMPARE(cubit->state().count(), 30);
        }
        // Index 27 lies in the second page, which holds indexes 25 to 29. The holder has to read
        // page 2 again to find this row, since page 1 would not contain it.
        const qsizetype row = secondPage ? 27 : 0;
        const qint64 id = cubit->state().templates.at(row).autoReplyId;
        QVERIFY(cubit->state().templates.at(row).isActive);
        if (writeFault.status)
            w.backend().injectFault("PUT", u"autoreply/status/{id}"_s, writeFault.limitedTo(1));
        // Injected after the list has loaded, so this one-time fault is left for the read that
        // follows the lost write.
        if (readFails)
            w.answerNext("GET", listPath, 500, R"({"status":500})");
        cubit->changeStateAutoReply(false, id);
        // Checked with no wait in between: the row has already changed when the call returns,
        // before any reply can have come in.
        QCOMPARE(cubit->state().kind, int(AutoReplyState::changeStatusLoading));
        QCOMPARE(cubit->state().templates.at(row).isActive, false);
        QTRY_VERIFY(cubit->state().kind != AutoReplyState::changeStatusLoading);
        const RecordedRequest sent = w.sent(u"autoreply/status/%1"_s.arg(id)).last();
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.bodyJson().object(), (QJsonObject{{u"is_active"_s, false}}));
        // The backend's own row is compared separately from the shown one, since the two may
        // differ when the outcome could not be read back.
        QCOMPARE(w.world().autoReplies.find(id)->value(u"is_active"_s).toBool(), storedAfter);
        QCOMPARE(cubit->state().templates.at(row).isActive, shownAfter);
        QCOMPARE(cubit->state().kind, kindAfter);
        if (kindAfter == AutoReplyState::changeStatusSuccess)
            QCOMPARE(cubit->state().isActive, false);
        // A gateway timeout does not say whether the write took place, so the message has to call
        // the outcome unknown instead of reporting a plain refusal.
        if (writeFault.status == 504)
            QCOMPARE(cubit->state().message, qtTrId("error_outcome_unknown"));
        // Reading one page again must update the row in place. If that page replaced the list, a
        // list of 30 would shrink, and if it were appended, the list would grow.
        QCOMPARE(cubit->state().count(), secondPage ? 30 : 25);
    }

    // A refused switch takes back its row only: the list keeps its rows and still pages on.
    void refusedSwitchKeepsThePaging() {
        AutoReplyWorld w;
        addResponders(w, 20);
        auto cubit = templatesOf(w);
        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().count(), 25);
        w.answerNext("PUT", u"autoreply/status/{id}"_s, 500, R"({"status":500})");
        cubit->changeStateAutoReply(false, 1);
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::failed));
        QCOMPARE(cubit->state().count(), 25);
        // The state's kind is failed at this point, yet the row model must still offer more rows.
        // Paging depends on hasMore and not on whether the last action succeeded. Fetching through
        // the model then brings the remaining 5 of the 30.
        QVERIFY(cubit->rowModel()->canFetchMore({}));
        cubit->rowModel()->fetchMore({});
        QTRY_COMPARE(cubit->state().count(), 30);
    }

    // The backend lets only admins write auto replies; an agent's switch goes back.
    void agentWritesRefused() {
        AutoReplyWorld w;
        // The role is changed in the backend's user row before anything is sent, so the refusal
        // comes from the backend and not from a check in the holder.
        w.world().users.find(101)->insert(u"role_id"_s, 4);
        auto cubit = templatesOf(w);
        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().count(), 10);
        cubit->changeStateAutoReply(false, 1);
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::failed));
        QVERIFY(cubit->state().templates.at(0).isActive);
        auto form = formOf(w);
        form->uploadImage(std::nullopt, responderOf(std::nullopt, 601), false, false);
        QTRY_COMPARE(form->state().kind, int(AddAutoReplyState::failedKind));
        QVERIFY(form->state().message.contains(u"admin"_s));
        // The table holds 14 rows, of which the list shows the 10 responders. An unchanged total
        // proves that the refused form added nothing.
        QCOMPARE(w.world().autoReplies.rows().size(), 14);
    }

    // Ids of nothing real are refused before anything is sent, and end in a failed state.
    void inventedIdsAreRefused() {
        AutoReplyWorld w;
        auto cubit = templatesOf(w);
        auto form = formOf(w);
        DeleteAutoReplyCubit deletion(w.app.get<DeleteAutoReplyUseCase>(),
                                      w.app.get<DeleteMultiAutoReplyUseCase>());
        // Here and below the state is compared straight after the call. A refused id must fail
        // before the call returns, with no loading state left waiting for a reply that will not
        // come.
        cubit->changeStateAutoReply(true, 0);
        QCOMPARE(cubit->state().kind, int(AutoReplyState::failed));
        QCOMPARE(cubit->state().message, generalText);
        cubit->getAutoReplyData(QString(), 1, u"responder"_s, QString(), u"-1"_s);
        QCOMPARE(cubit->state().kind, int(AutoReplyState::failed));
        form->uploadImage(std::nullopt, responderOf(std::nullopt, 0), false, false);
        QCOMPARE(form->state().kind, int(AddAutoReplyState::failedKind));
        // The store is valid this time and the edit flag is set, so it is the template's own id
        // that gets refused.
        form->uploadImage(std::nullopt, responderOf(-1, 601), false, true);
        QCOMPARE(form->state().kind, int(AddAutoReplyState::failedKind));
        deletion.deleteAutoReply(-1);
        QCOMPARE(deletion.state().kind, int(DeleteAutoReplyState::failedKind));
        // With every id in the list invalid there is nothing left to delete, which counts as a
        // failure. A list that is only partly invalid goes out without the bad ids, as deletions
        // shows.
        deletion.deleteMultiAutoReply({0, -1});
        QCOMPARE(deletion.state().kind, int(DeleteAutoReplyState::failedKind));
        QCOMPARE(w.requests(), 0);
    }

    // Every store of the seller, 100 a page: exactly 100 stores take a second, empty page.
    void everyStore() {
        AutoReplyWorld w;
        // Ten seeded stores plus 90 make exactly 100. A full page cannot show that it was the last
        // one, so the reader has to ask for another and stops when that comes back empty.
        addStores(w, 90);
        auto cubit = templatesOf(w);
        auto states = recordStates(*cubit);
        cubit->getChannelData();
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::channelData));
        // Loading the stores announces just the result, with no loading state before it and no
        // state for each page.
        QCOMPARE(states->size(), 1);
        QCOMPARE(cubit->state().storeCount(), 100);
        const auto pages = w.sent(storesPath);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.first().query,
                 QByteArray("search&channel_type&page=1&pageSize=100&channel_id&status"));
        QVERIFY(pages.last().query.contains("page=2&pageSize=100"));
    }

    // One channel's stores for a picker; a failure half-way keeps none of the pages read.
    void storesOfOneChannel_data() {
        QTest::addColumn<bool>("failsOnPage2");
        QTest::newRow("read") << false;
        QTest::newRow("second page fails") << true;
    }
    void storesOfOneChannel() {
        QFETCH(bool, failsOnPage2);
        AutoReplyWorld w;
        addStores(w, 120);
        StoreAutoReplyCubit stores(w.app.get<GetChannelStoresUseCase>());
        auto states = recordStates(stores);
        if (failsOnPage2) {
            // Page 1 is served, the fault waits for the second request.
            QObject::connect(&w.backend(), &FakeBackend::requestRecorded, &stores, [&] {
                // Setting the fault up front would hit page 1. The count is 1 only while the first
                // store request is being recorded, so the fault is added once and meets the
                // second. The cubit is the context of this connection and is destroyed before the
                // world that the lambda refers to.
                if (w.sent(storesPath).size() == 1)
                    w.answerNext("GET", storesPath, 500, R"({"status":500,"message":"Gagal"})");
            });
        }
        stores.getShopData(QVariant(64));
        // This wait needs the loading state to be set inside getShopData. Otherwise it would pass
        // at once, on the state from before the call.
        QTRY_VERIFY(!stores.state().loading());
        QVERIFY(states->first().loading());
        QVERIFY(w.sent(storesPath).first().query.contains("channel_id=64"));
        if (failsOnPage2) {
            QCOMPARE(stores.state().kind, int(StoreAutoReplyState::failedKind));
            QCOMPARE(stores.state().message, u"Gagal"_s);
            // Page 1 was read with 100 stores, but a partial list would look complete in a picker,
            // so nothing of it may show.
            QCOMPARE(stores.state().count(), 0);
        } else {
            QCOMPARE(stores.state().kind, int(StoreAutoReplyState::hasDataKind));
            // The 120 added stores and the three seeded ones of channel 64. Page 2 is short with
            // 23 rows, so no third request follows.
            QCOMPARE(stores.state().count(), 123);
            QCOMPARE(w.sent(storesPath).size(), 2);
        }
    }

    // A list longer than 100 full pages is read 100 pages deep and no further, and fails
    // rather than show the first 10 000 as the whole list.
    void categoriesStopAfterHundredPages() {
        AutoReplyWorld w;
        // One hundred full pages of 100, plus 5 rows that lie beyond the limit. With no rows past
        // the limit, the test could not show that reading stops there.
        for (int i = 0; i < 100 * 100 + 5; ++i)
            w.world().categories.insert(
                {{u"category_name"_s, u"Kategori %1"_s.arg(i)}, {u"is_active"_s, true}});
        auto form = formOf(w);
        auto states = recordStates(*form);
        form->getCategoryData();
        // A hundred requests run one after another here, which can take longer than the default
        // wait of five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(form->state().kind, int(AddAutoReplyState::failedKind), 60000);
        QVERIFY(states->first().kind == AddAutoReplyState::categoryLoading);
        QCOMPARE(form->state().categoryCount(), 0);
        const auto pages = w.sent(u"category_chat"_s);
        QCOMPARE(pages.size(), 100);
        QCOMPARE(pages.first().query, QByteArray("page=1&pageSize=100&search="));
    }

    // The save: a newly picked image goes up first and its address with the template; an edit
    // without a new image keeps the stored address and uploads nothing. Any 200 is success.
    void save_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("newImage");
        QTest::addColumn<QByteArray>("reply"); // empty: the fake backend's own
        QTest::addColumn<QString>("message");
        QTest::newRow("add with a new image")
            << false << true << QByteArray() << u"Auto reply berhasil dibuat"_s;
        QTest::newRow("edit keeping the image")
            << true << false << QByteArray() << u"Auto reply berhasil diubah"_s;
        QTest::newRow("edit, 200 without message")
            << true << false << QByteArray(R"({"status":200})") << u"Success"_s;
    }
    void save() {
        QFETCH(bool, edit);
        QFETCH(bool, newImage);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        AutoReplyWorld w;
        QTemporaryDir dir;
        auto form = formOf(w);
        auto states = recordStates(*form);
        // The injected reply stands in for the backend's own answer to the save, on the path that
        // fits the kind of save: PUT with an id for an edit, POST on the list path for an add.
        if (!reply.isEmpty())
            w.answerNext(edit ? "PUT" : "POST", edit ? u"autoreply/{id}"_s : listPath, 200, reply);
        // A file is passed in every row, even when newImage is false. The flag alone decides about
        // the upload, so an edit that keeps its image must ignore the file.
        form->uploadImage(pngFile(dir),
                          responderOf(edit ? std::optional<qint64>(4) : std::nullopt, 601),
                          newImage, edit);
        QTRY_VERIFY(!form->state().saving());
        QCOMPARE(form->state().kind, int(AddAutoReplyState::success));
        QVERIFY(states->first().saving());
        QCOMPARE(form->state().added, !edit);
        QCOMPARE(form->state().message, message);
        QCOMPARE(w.sent(u"storage/upload"_s).size(), newImage ? 1 : 0);
        const RecordedRequest saved =
            edit ? w.sent(u"autoreply/4"_s).last() : w.sent(listPath).last();
        QCOMPARE(saved.method, QByteArray(edit ? "PUT" : "POST"));
        const QJsonObject body = saved.bodyJson().object();
        QCOMPARE(body.value(u"store_id"_s).toInteger(), 601);
        QCOMPARE(body.value(u"share_to"_s).toString(), u"all"_s);
        QCOMPARE(body.value(u"max_response_time"_s).toInteger(), 5);
        const QString image = body.value(u"image"_s).toString();
        // The uploaded address begins with the backend's base URL and ends with the original file
        // name after a hyphen. The part between is not fixed, so only the two ends are compared.
        if (newImage)
            QVERIFY2(image.startsWith(w.backend().baseUrl().toString()) &&
                         image.endsWith(u"-balasan.png"_s),
                     qPrintable(image));
        else
            QCOMPARE(image, u"fakefiles:images/lama.png"_s);
    }

    // An upload's failure is reported and nothing is saved; a save's failure keeps its text,
    // a reply that cannot be read gives the general text.
    void saveFailures_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("saves");
        QTest::newRow("upload refused")
            << u"storage/upload"_s << 413
            << QByteArray(R"({"status":413,"message":"Terlalu besar"})") << u"Terlalu besar"_s << 0;
        // The status is 200 but the body is an array where an object is expected. A success status
        // is not enough: without an address for the image, the save must not go out.
        QTest::newRow("upload unreadable")
            << u"storage/upload"_s << 200 << QByteArray("[]") << u"Gambar gagal di upload"_s << 0;
        QTest::newRow("save refused")
            << listPath << 400 << QByteArray(R"({"status":400,"message":"Isi pesan wajib diisi"})")
            << u"Isi pesan wajib diisi"_s << 1;
        QTest::newRow("save unreadable") << listPath << 200 << QByteArray("[]") << generalText << 1;
    }
    void saveFailures() {
        QFETCH(QString, pattern);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(int, saves);
        AutoReplyWorld w;
        QTemporaryDir dir;
        auto form = formOf(w);
        w.answerNext("POST", pattern, status, reply);
        form->uploadImage(pngFile(dir), responderOf(std::nullopt, 601), true, false);
        QTRY_COMPARE(form->state().kind, int(AddAutoReplyState::failedKind));
        QCOMPARE(form->state().message, message);
        // The form sends nothing else to this path, so the count is the number of save attempts: 0
        // when the upload failed first, 1 when the save itself was refused or unreadable.
        QCOMPARE(w.sent(listPath).size(), saves);
    }

    // The shortcut picker's first 50 matches of a category.
    void shortcuts() {
        AutoReplyWorld w;
        auto form = formOf(w);
        auto states = recordStates(*form);
        form->getShortcutData(1, u"halo"_s);
        QTRY_COMPARE(form->state().kind, int(AddAutoReplyState::shortcutData));
        QCOMPARE(states->first().kind, int(AddAutoReplyState::shortcutLoading));
        QCOMPARE(w.sent(u"quick-reply/shortcut-code"_s).last().query,
                 QByteArray("category_id=1&search=halo&page=1&pageSize=50"));
    }

    // One template or several; the success carries the ids that went out.
    void deletions() {
        AutoReplyWorld w;
        DeleteAutoReplyCubit deletion(w.app.get<DeleteAutoReplyUseCase>(),
                                      w.app.get<DeleteMultiAutoReplyUseCase>());
        auto states = recordStates(deletion);
        deletion.deleteAutoReply(3);
        QTRY_COMPARE(deletion.state().kind, int(DeleteAutoReplyState::success));
        QCOMPARE(states->first().kind, int(DeleteAutoReplyState::loadingKind));
        QCOMPARE(deletion.state().ids, (QList<qint64>{3}));
        QCOMPARE(deletion.state().replyType, u"responder"_s);
        QCOMPARE(w.sent(u"autoreply/3"_s).last().method, QByteArray("DELETE"));

        // The 0 is dropped and the other two ids go out in one request. The success state has to
        // carry the ids that were sent, not those passed in, because a list removes its rows by
        // them.
        deletion.deleteMultiAutoReply({5, 0, 6});
        QTRY_COMPARE(deletion.state().kind, int(DeleteAutoReplyState::success));
        QCOMPARE(deletion.state().ids, (QList<qint64>{5, 6}));
        const RecordedRequest many = w.sent(u"autoreply/remove"_s).last();
        QCOMPARE(many.method, QByteArray("DELETE"));
        QCOMPARE(many.bodyJson().object(), (QJsonObject{{u"ids"_s, QJsonArray{5, 6}}}));
        QVERIFY(!w.world().autoReplies.find(5));

        w.answerNext("DELETE", u"autoreply/{id}"_s, 404,
                     R"({"status":404,"message":"Auto reply tidak ditemukan"})");
        deletion.deleteAutoReply(99);
        QTRY_COMPARE(deletion.state().kind, int(DeleteAutoReplyState::failedKind));
        QCOMPARE(deletion.state().message, u"Auto reply tidak ditemukan"_s);
    }

    // The desktop screen's views: a data state never leaves the view shown.
    void views() {
        AutoReplyWorld w;
        auto cubit = templatesOf(w);
        cubit->getAutoReplyData();
        QTRY_COMPARE(cubit->state().count(), 10);
        // The template is looked up among the loaded rows, which is why the list has to be read
        // first.
        cubit->setViewEdit(4);
        QCOMPARE(cubit->state().kind, int(AutoReplyState::viewEdit));
        QCOMPARE(cubit->state().view, int(AutoReplyState::editView));
        QCOMPARE(cubit->state().editing.value().autoReplyId, 4);
        // The kind becomes channelData while the view stays on the edit form. The two are separate
        // fields, so stores that arrive late cannot close a form the user has open.
        cubit->getChannelData();
        QTRY_COMPARE(cubit->state().kind, int(AutoReplyState::channelData));
        QCOMPARE(cubit->state().view, int(AutoReplyState::editView));
        // No loaded row has this id, so the template being edited stays as it was.
        cubit->setViewEdit(999);
        QCOMPARE(cubit->state().editing.value().autoReplyId, 4);
        cubit->setViewList(true);
        QCOMPARE(cubit->state().view, int(AutoReplyState::listView));
        QVERIFY(cubit->state().refreshPage);
        cubit->setViewAddResponder();
        QCOMPARE(cubit->state().view, int(AutoReplyState::addView));
        QVERIFY(!cubit->state().editing);
        // Takes the rows out of the loaded list at once, leaving 8 of 10, without waiting for the
        // list to be read again.
        cubit->removeTemplates({1, 2});
        QCOMPARE(cubit->state().count(), 8);
    }
};

PELNARI_TEST(AutoReplyStateTest)
#include "test_autoreply_state.moc"
