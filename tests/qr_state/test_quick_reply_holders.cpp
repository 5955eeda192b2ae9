/*
 * Runs the quick reply and category holders with their real use cases against a fake backend, and
 * checks the states they publish, the requests they send and the rows the backend ends up with.
 * Each test makes a fresh world, optionally changes its rows or injects a fault, builds one holder
 * and calls it. The calls return before the reply is in, so the tests wait on the state or on the
 * length of a state log. Log positions matter: a log attached after the group load counts from the
 * first page request.
 */
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/quick_reply/quick_reply_cubit.h"
#include "cubits/update_category/update_category_cubit.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/usecases/category/add_category_use_case.h"
#include "feature/domain/usecases/category/delete_category_use_case.h"
#include "feature/domain/usecases/category/edit_category_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/get_quick_reply_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "form/share_scope.h"
#include "qr_state_world.h"
#include "support/quick_reply_seed.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = QuickReplyState::Kind;
using WriteKind = UpdateQuickReplyState::Kind;

// Making this holder already starts the group load, with no further call. Tests about templates
// wait for groupData first, so the group answer can't mix with the states they check.
std::unique_ptr<QuickReplyCubit> templateHolder(QuickReplyHolderWorld& world) {
    return std::make_unique<QuickReplyCubit>(world.get<AgentGroupUseCase>(),
                                             world.get<GetQuickReplyListUseCase>());
}

// The use cases are passed by position, so their order must follow the constructor. One holder
// covers adding, editing, deleting and uploading, which is why those writes share a single state.
std::unique_ptr<UpdateQuickReplyCubit> writeHolder(QuickReplyHolderWorld& world) {
    return std::make_unique<UpdateQuickReplyCubit>(
        world.get<AddQuickReplyUseCase>(), world.get<EditQuickReplyUseCase>(),
        world.get<DeleteQuickReplyUseCase>(), world.get<UploadImageUseCase>(),
        world.get<GetShortcutListUseCase>());
}

std::unique_ptr<UpdateCategoryCubit> categoryWriteHolder(QuickReplyHolderWorld& world) {
    return std::make_unique<UpdateCategoryCubit>(world.get<AddCategoryUseCase>(),
                                                 world.get<EditCategoryUseCase>(),
                                                 world.get<DeleteCategoryUseCase>());
}

// Clears the seeded groups first so that the total is exactly count, with ids 1 to count. A count
// of 0 leaves no groups at all.
void seedGroups(FakeWorld& world, int count) {
    world.groups.removeWhere([](const QJsonObject&) { return true; });
    for (int i = 1; i <= count; ++i)
        world.groups.insert({{u"group_id"_s, i},
                             {u"group_name"_s, u"Grup %1"_s.arg(i)},
                             {u"agent_ids"_s, QJsonArray()}});
}

// The id must exist, as the result of find is dereferenced unchecked. The entity is parsed from
// the row at this moment, so it keeps the old values after a later write.
QuickReplyEntity storedTemplate(FakeWorld& world, qint64 frId) {
    return QuickReplyEntity::fromJson(*world.quickReplies.find(frId));
}

// Fills an edit with the values the template already has, so a test changes just the field it is
// about. A template without an author gets an empty createdBy.
QuickReplyParam paramOf(const QuickReplyEntity& entity) {
    QuickReplyParam param;
    param.frId = entity.frId;
    param.templateName = entity.templateName;
    param.categoryId = entity.categoryId;
    param.content = entity.content;
    param.shortcutCode = entity.shortcutCode;
    param.image = entity.image;
    param.shareTo = shareScopeOf(entity.shareTo);
    param.groupId = entity.groupId;
    param.createdBy = entity.createdBy.value_or(QString());
    return param;
}

// Takes the code without its slash: "GRATIS" becomes "/GRATIS". The author is deliberately someone
// who is not signed in, so a test can tell whether the backend used this value or the session.
QuickReplyParam newTemplate(const QString& code) {
    QuickReplyParam param;
    param.templateName = u"Ongkir"_s;
    param.categoryId = 1;
    param.content = u"Ongkir gratis untuk pembelian di atas 100 ribu ya kak"_s;
    param.shortcutCode = u"/"_s + code;
    param.shareTo = ShareToGroupValueEnum::all;
    param.createdBy = u"someone.else@toko-contoh.test"_s;
    return param;
}

} // namespace

// No world is shared between the tests, so rows and request counts start from the same seed each
// time.
class QuickReplyHoldersTest : public QObject {
    Q_OBJECT

private slots:
    // The whole group list: pages of 100 until an empty, short or repeated page.
    void everyGroupOnce_data() {
        QTest::addColumn<int>("seeded");
        QTest::addColumn<bool>("pageIgnored");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("groups");
        QTest::newRow("none") << 0 << false << 1 << 0;
        // Pages of 100, 100 and 50: the third has fewer than 100 rows, so no fourth request is
        // made.
        QTest::newRow("250: the short third page is the last") << 250 << false << 3 << 250;
        // Three full pages don't reveal that the list has ended, so a fourth request is needed to
        // find it empty.
        QTest::newRow("300: the empty fourth page ends it") << 300 << false << 4 << 300;
        // Page 2 repeats the 100 groups of page 1. The load must notice this, stop after 2
        // requests and keep 100 groups rather than 200; otherwise it would go on forever.
        QTest::newRow("a backend that ignores the page") << 100 << true << 2 << 100;
    }
    void everyGroupOnce() {
        QFETCH(int, seeded);
        QFETCH(bool, pageIgnored);
        QFETCH(int, requests);
        QFETCH(int, groups);
        QuickReplyHolderWorld world;
        seedGroups(world.world(), seeded);
        if (pageIgnored) {
            // Every page request gets page 1 again.
            QJsonArray rows;
            for (const QJsonObject& row : world.world().groups.rows())
                rows.append(QJsonObject{{u"group_id"_s, row.value(u"group_id"_s)},
                                        {u"group_name"_s, row.value(u"group_name"_s)}});
            const QJsonObject body{{u"status"_s, 200}, {u"message"_s, u"OK"_s}, {u"data"_s, rows}};
            // The fault has no limit, so page 2 gets the same body as page 1, which makes it a
            // repeated page.
            world.backend().injectFault(
                "GET", u"groups"_s,
                FakeFault::withStatus(200, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        }
        auto holder = templateHolder(world);
        // The load has begun by now, but its answer is handled later, once the wait below runs the
        // event loop, so the log misses nothing.
        StateLog<QuickReplyCubit, QuickReplyState> log(*holder);

        // The whole group load publishes one state, however many pages it took: no loading state
        // and no partial list.
        QTRY_COMPARE(log.states.size(), 1);
        QCOMPARE(log.states.first().kind, Kind::groupData);
        QCOMPARE(log.states.first().groups.size(), groups);
        QCOMPARE(world.requestsTo(u"groups"_s), requests);
        const auto asked = world.backend().requestsTo(u"groups"_s);
        for (int i = 0; i < asked.size(); ++i) {
            const QUrlQuery query(QString::fromLatin1(asked.at(i).query));
            // Page numbers start at 1 and rise by one per request, without gaps or retries.
            QCOMPARE(query.queryItemValue(u"page"_s), QString::number(i + 1));
            QCOMPARE(query.queryItemValue(u"pageSize"_s), u"100"_s);
        }
    }

    // A refused group load is told; one that fails otherwise leaves the groups empty quietly.
    void groupFailures() {
        QuickReplyHolderWorld world;
        world.backend().injectFault(
            "GET", u"groups"_s,
            FakeFault::withStatus(422, R"({"status":422,"message":"Grup tidak tersedia"})"));
        auto refused = templateHolder(world);
        QTRY_COMPARE(refused->state().kind, Kind::failedLoad);
        QCOMPARE(refused->state().message, u"Grup tidak tersedia"_s);

        // The 422 fault has no limit either, so it would also answer the second holder if it
        // stayed.
        world.backend().clearFaults();
        // This is valid JSON, but an array where the reply should be an object, so it fails as
        // unreadable and not as a refusal with a text.
        world.backend().injectFault("GET", u"groups"_s, FakeFault::withStatus(200, "[]"));
        auto unreadable = templateHolder(world);
        // The count includes the one request of the refused holder, which stopped at its first
        // page. The second request belongs to this holder.
        QTRY_COMPARE(world.requestsTo(u"groups"_s), 2);
        // Ask for a page after it, so the group answer has surely been handled first.
        unreadable->getQuickReplyListByCategoryId(-1);
        QTRY_COMPARE(unreadable->state().kind, Kind::hasData);
    }

    // Page 1 shows its loading first; later pages only their rows. The query carries the
    // category in the path and the filter as given.
    void templatePages() {
        QuickReplyHolderWorld world;
        // 60 templates of category 1 visible to the owner: 25, 25, 10.
        seedNumberedTemplates(world.world(), 60);
        auto holder = templateHolder(world);
        QTRY_COMPARE(holder->state().kind, Kind::groupData);
        // Attached after the group load, so position 0 is the loading state of page 1.
        StateLog<QuickReplyCubit, QuickReplyState> log(*holder);

        holder->getQuickReplyListByCategoryId(1, 1, u"Template"_s);
        QTRY_COMPARE(log.states.size(), 2);
        QCOMPARE(log.states.at(0).kind, Kind::loadingFirstPage);
        QCOMPARE(log.states.at(1).kind, Kind::hasData);
        QCOMPARE(log.states.at(1).quickReplies.size(), 25);
        const QUrlQuery first(QString::fromLatin1(
            world.backend().requestsTo(u"quick-reply/category/1"_s).last().query));
        QCOMPARE(first.queryItemValue(u"search"_s), u"Template"_s);
        QCOMPARE(first.queryItemValue(u"pageSize"_s), u"25"_s);

        for (const int page : {2, 3, 4}) {
            const int before = log.states.size();
            holder->getQuickReplyListByCategoryId(1, page, u"Template"_s);
            // Growing by exactly one shows that the page arrived without a loading state before
            // it.
            QTRY_COMPARE(log.states.size(), before + 1);
            QCOMPARE(log.states.last().kind, Kind::hasData);
            QCOMPARE(log.states.last().page, page);
        }
        // Position 0 is loading and position 1 is page 1, so position 3 is page 3 with the last 10
        // of 60. Page 4 lies past the end and is still hasData, with no rows.
        QCOMPARE(log.states.at(3).quickReplies.size(), 10);
        QVERIFY(log.states.at(4).quickReplies.isEmpty());
    }

    // A reply without "data" is an empty page, not a failure; a refusal carries its text.
    void templatePageReplies() {
        QuickReplyHolderWorld world;
        auto holder = templateHolder(world);
        QTRY_COMPARE(holder->state().kind, Kind::groupData);
        // Limited to one reply, so the request for category 9999 further down reaches the
        // backend's own handling and gets its refusal.
        world.backend().injectFault(
            "GET", u"quick-reply/category/{id}"_s,
            FakeFault::withStatus(200, R"({"status":200,"message":"OK"})").limitedTo(1));
        holder->getQuickReplyListByCategoryId(-1);
        QTRY_COMPARE(holder->state().kind, Kind::hasData);
        QVERIFY(holder->state().quickReplies.isEmpty());

        holder->getQuickReplyListByCategoryId(9999);
        QTRY_COMPARE(holder->state().kind, Kind::failedLoad);
        QCOMPARE(holder->state().message, u"Kategori tidak ditemukan"_s);
    }

    // Saving with a newly picked image uploads it first and saves its address; without one
    // nothing is uploaded. A failed upload saves nothing.
    void saveWithImage_data() {
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("isNewImage");
        QTest::addColumn<bool>("uploadFails");
        QTest::newRow("add, new image") << false << true << true << false;
        QTest::newRow("edit, new image") << true << true << true << false;
        QTest::newRow("add, no image") << false << false << false << false;
        // A file is present, but it is not marked as new. The upload needs both, so the address
        // already in the param is saved unchanged.
        QTest::newRow("edit, fetched copy not uploaded again") << true << true << false << false;
        QTest::newRow("add, upload fails") << false << true << true << true;
        QTest::newRow("edit, upload fails") << true << true << true << true;
    }
    void saveWithImage() {
        QFETCH(bool, isEdit);
        QFETCH(bool, withFile);
        QFETCH(bool, isNewImage);
        QFETCH(bool, uploadFails);
        QuickReplyHolderWorld world;
        if (uploadFails)
            world.backend().injectFault(
                "POST", u"storage/upload"_s,
                FakeFault::withStatus(413, R"({"status":413,"message":"Berkas terlalu besar"})"));
        auto holder = writeHolder(world);
        StateLog<UpdateQuickReplyCubit, UpdateQuickReplyState> log(*holder);
        // Read before the write, so it holds the template as it was. The holder gets it next to
        // the param and reports it back when the edit succeeds.
        const QuickReplyEntity edited = storedTemplate(world.world(), 1);
        QuickReplyParam param = isEdit ? paramOf(edited) : newTemplate(u"GRATIS"_s);
        // A recognisable old address: if it turns up in the saved body, no upload replaced it.
        param.image = u"https://cdn.example.test/lama.png"_s;
        const QString file = withFile ? world.pngFile() : QString();
        // Taken before the save, so the failed upload can be shown to have added no template.
        const qsizetype templatesBefore = world.world().quickReplies.rows().size();

        holder->uploadImage(file, param, isNewImage, isEdit,
                            isEdit ? std::optional(edited) : std::nullopt);

        // Upload and save share one writing state, so there are two states whether or not a file
        // is uploaded.
        QTRY_COMPARE(log.states.size(), 2);
        QCOMPARE(log.states.first().kind, WriteKind::writing);
        const QString savePath = isEdit ? u"quick-reply/update/1"_s : u"quick-reply/create"_s;
        const bool uploads = withFile && isNewImage;
        // Checked before the branch on failure, because a failing upload has still been requested
        // once.
        QCOMPARE(world.requestsTo(u"storage/upload"_s), uploads ? 1 : 0);
        if (uploadFails) {
            QCOMPARE(log.states.last().kind, WriteKind::failedWrite);
            QCOMPARE(log.states.last().message, u"Berkas terlalu besar"_s);
            QCOMPARE(world.requestsTo(savePath), 0);
            QCOMPARE(world.world().quickReplies.rows().size(), templatesBefore);
            return;
        }
        QCOMPARE(world.requestsTo(savePath), 1);
        const QString image = world.lastBody(savePath).value(u"image"_s).toString();
        // An uploaded image is recognised by the path in the address the backend gave it; the old
        // address has no such path.
        if (uploads)
            QVERIFY2(image.contains(u"/files/"_s), qPrintable(image));
        else
            QCOMPARE(image, u"https://cdn.example.test/lama.png"_s);
        if (isEdit) {
            QCOMPARE(log.states.last().kind, WriteKind::edited);
            // The template as it was handed in, not the backend's answer.
            QCOMPARE(log.states.last().quickReply, std::optional(edited));
            // The param does carry an author, copied by paramOf, but an edit must not send it.
            QVERIFY(!world.lastBody(savePath).contains(u"created_by"_s));
        } else {
            QCOMPARE(log.states.last().kind, WriteKind::added);
            QCOMPARE(log.states.last().message, u"Success"_s);
        }
    }

    // The author is the signed-in user the backend knows from the token, and stays so.
    void authorComesFromTheSession() {
        QuickReplyHolderWorld world(true);
        auto holder = writeHolder(world);
        // The param names another author, so finding the agent's address in the stored row shows
        // that the value from the param was not used.
        holder->addQuickReply(newTemplate(u"AGEN1"_s));
        QTRY_COMPARE(holder->state().kind, WriteKind::added);
        const auto created = world.world().quickReplies.where([](const QJsonObject& row) {
            return row.value(u"shortcut_code"_s).toString() == u"/AGEN1"_s;
        });
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().value(u"created_by"_s).toString(),
                 QuickReplyHolderWorld::agentEmail);
    }

    // A create whose answer was lost is unknown. Saving the same shortcut again looks for it
    // first: a template the server stored counts as added without a second post; one it never
    // stored is created then.
    void createWithALostAnswer_data() {
        QTest::addColumn<bool>("storedBeforeTheDrop");
        QTest::addColumn<int>("posts");
        // The first post stored the template before its answer was lost. The second save finds it
        // and reports added, so the total stays at 1 post.
        QTest::newRow("stored") << true << 1;
        // The first post was dropped without storing anything. The lookup finds no such shortcut,
        // so the second save posts again, which makes 2.
        QTest::newRow("not stored") << false << 2;
    }
    void createWithALostAnswer() {
        QFETCH(bool, storedBeforeTheDrop);
        QFETCH(int, posts);
        QuickReplyHolderWorld world;
        auto holder = writeHolder(world);
        // Limited to one request, so the second save is not disturbed whichever way it goes.
        world.backend().injectFault(
            "POST", u"quick-reply/create"_s,
            (storedBeforeTheDrop ? FakeFault::handledThenDropped() : FakeFault::dropped())
                .limitedTo(1));
        holder->addQuickReply(newTemplate(u"HILANG"_s));
        QTRY_COMPARE(holder->state().kind, WriteKind::failedWrite);
        // This flag separates a lost answer from a refusal, where it is known that nothing was
        // stored.
        QVERIFY(holder->state().outcomeUnknown);
        QCOMPARE(holder->state().message, qtTrId("error_outcome_unknown"));

        // Lower case on purpose: the lookup must treat "/hilang" and "/HILANG" as the same
        // shortcut. In the "not stored" case this spelling is the one posted, and the row still
        // ends up as "/HILANG".
        holder->addQuickReply(newTemplate(u"hilang"_s));
        QTRY_COMPARE(holder->state().kind, WriteKind::added);
        QCOMPARE(int(world.requestsTo(u"quick-reply/create"_s)), posts);
        const auto created = world.world().quickReplies.where([](const QJsonObject& row) {
            return row.value(u"shortcut_code"_s).toString() == u"/HILANG"_s;
        });
        // One row in both cases: the retry neither loses the template nor doubles it.
        QCOMPARE(created.size(), 1);
    }

    // An agent changes and deletes only their own templates; the owner any template.
    void writeRights_data() {
        QTest::addColumn<bool>("asAgent");
        QTest::addColumn<qint64>("frId");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("allowed");
        // The rows rely on the seed: template 1 is written by someone other than the agent,
        // template 2 by the agent.
        QTest::newRow("agent edits another's") << true << qint64(1) << false << false;
        QTest::newRow("agent deletes another's") << true << qint64(1) << true << false;
        QTest::newRow("agent edits own") << true << qint64(2) << false << true;
        QTest::newRow("agent deletes own") << true << qint64(2) << true << true;
        QTest::newRow("owner edits the agent's") << false << qint64(2) << false << true;
        QTest::newRow("owner deletes the agent's") << false << qint64(2) << true << true;
    }
    void writeRights() {
        QFETCH(bool, asAgent);
        QFETCH(qint64, frId);
        QFETCH(bool, remove);
        QFETCH(bool, allowed);
        QuickReplyHolderWorld world(asAgent);
        auto holder = writeHolder(world);
        // Read before the write, to compare the content and the author with the row afterwards.
        const QuickReplyEntity stored = storedTemplate(world.world(), frId);
        const QString author = stored.createdBy.value_or(QString());
        if (remove) {
            holder->deleteQuickReply(stored);
        } else {
            QuickReplyParam param = paramOf(stored);
            param.content = u"Diubah"_s;
            holder->editQuickReply(param, stored);
        }
        // The init state is not loading either, so without the second check the wait could end
        // before the write has begun.
        QTRY_VERIFY(!holder->state().loading() && holder->state().kind != WriteKind::init);
        // Looked up after the write has ended, since a delete removes the row; find then gives
        // null.
        const QJsonObject* row = world.world().quickReplies.find(frId);
        if (!allowed) {
            QCOMPARE(holder->state().kind, WriteKind::failedWrite);
            QCOMPARE(holder->state().message, u"Template milik pengguna lain"_s);
            QVERIFY(row);
            // The refusal must also leave the row untouched, not just report a failure.
            QCOMPARE(row->value(u"content"_s).toString(), stored.content);
            return;
        }
        QCOMPARE(holder->state().kind, remove ? WriteKind::deleted : WriteKind::edited);
        if (remove) {
            QVERIFY(!row);
        } else {
            QCOMPARE(row->value(u"content"_s).toString(), u"Diubah"_s);
            // Editing doesn't change hands: after the owner's edit the agent is still the author.
            QCOMPARE(row->value(u"created_by"_s).toString(), author);
        }
    }

    // Two deletes of the same template in a row are both delivered: the loading state lies
    // between them.
    void deletingTwiceDeliversTwice() {
        QuickReplyHolderWorld world;
        auto holder = writeHolder(world);
        StateLog<UpdateQuickReplyCubit, UpdateQuickReplyState> log(*holder);
        // Copied out of the world because the delete removes the row, and the copy is put back for
        // the second delete.
        const QJsonObject row = *world.world().quickReplies.find(3);
        const QuickReplyEntity entity = QuickReplyEntity::fromJson(row);

        holder->deleteQuickReply(entity);
        QTRY_COMPARE(holder->state().kind, WriteKind::deleted);
        // Someone made it again meanwhile, under the same id.
        world.world().quickReplies.insert(row);
        holder->deleteQuickReply(entity);
        // The four states are writing, deleted, writing, deleted.
        QTRY_COMPARE(log.states.size(), 4);
        QCOMPARE(log.states.at(1).kind, WriteKind::deleted);
        QCOMPARE(log.states.at(2).kind, WriteKind::writing);
        // Both outcomes are equal, so nothing but the writing state between them tells a listener
        // that a second delete took place.
        QCOMPARE(log.states.at(3), log.states.at(1));
        QCOMPARE(world.requestsTo(u"quick-reply/3"_s), 2);
    }

    // A write asked for while one is under way is ignored: its outcome would be lost.
    void oneWriteAtATime() {
        QuickReplyHolderWorld world;
        auto holder = writeHolder(world);
        // Holding the reply keeps the first delete under way for as long as the test needs.
        world.backend().injectFault("DELETE", u"quick-reply/{id}"_s,
                                    FakeFault::hanging().limitedTo(1));
        holder->deleteQuickReply(storedTemplate(world.world(), 3));
        // The first delete must have reached the backend before the other writes are tried, or the
        // single hang could catch one of them.
        QTRY_COMPARE(world.backend().heldRequestCount(), 1);
        holder->addQuickReply(newTemplate(u"KEDUA"_s));
        holder->deleteQuickReply(storedTemplate(world.world(), 4));
        world.backend().releaseHeldRequests();
        QTRY_COMPARE(holder->state().kind, WriteKind::deleted);
        // The outcome belongs to the first delete, not to one of the two writes asked for in the
        // meantime.
        QCOMPARE(holder->state().quickReply->frId, 3);
        // Neither write was sent: they are dropped without a request of their own, so a caller has
        // to ask again after the outcome.
        QCOMPARE(world.requestsTo(u"quick-reply/create"_s), 0);
        QCOMPARE(world.requestsTo(u"quick-reply/4"_s), 0);
    }

    // All categories: pages of 100 behind their own loading state; one page: its loading
    // state only for page 1.
    void categoryLoads() {
        QuickReplyHolderWorld world;
        for (int i = 0; i < 120; ++i)
            world.world().categories.insert(
                {{u"category_name"_s, u"Kat %1"_s.arg(i)}, {u"is_active"_s, true}});
        // Counted from the world, so the seeded categories are included along with the 120 added
        // ones.
        const qsizetype total = world.world().categories.rows().size();
        CategoryQuickReplyCubit holder(world.get<GetCategoryListUseCase>());
        StateLog<CategoryQuickReplyCubit, CategoryQuickReplyState> log(holder);

        holder.getAllCategoryList();
        QTRY_COMPARE(log.states.size(), 2);
        QCOMPARE(log.states.at(0).kind, CategoryQuickReplyState::allDataLoading);
        QCOMPARE(log.states.at(1).kind, CategoryQuickReplyState::allData);
        QCOMPARE(log.states.at(1).categories.size(), total);
        // Two pages of 100 are enough as long as the total stays below 200; a much larger seed
        // would change this number.
        QCOMPARE(world.requestsTo(u"category_chat"_s), 2);

        // Among the added names, "Kat 1", "Kat 10" to "Kat 19" and "Kat 100" to "Kat 119" contain
        // this text. That makes 31, enough to fill a page of 15.
        holder.getCategoryList(1, 15, u"Kat 1"_s);
        QTRY_COMPARE(log.states.size(), 4);
        QCOMPARE(log.states.at(2).kind, CategoryQuickReplyState::loadingFirstPage);
        QCOMPARE(log.states.at(3).kind, CategoryQuickReplyState::hasData);
        QCOMPARE(log.states.at(3).categories.size(), 15);
        holder.getCategoryList(2, 15, u"Kat 1"_s);
        QTRY_COMPARE(log.states.size(), 5);
        QCOMPARE(log.states.at(4).kind, CategoryQuickReplyState::hasData);
        QCOMPARE(log.states.at(4).page, 2);
        // The last request is the one for page 2, so this shows that search text and page size go
        // along with later pages too.
        const QUrlQuery query(
            QString::fromLatin1(world.backend().requestsTo(u"category_chat"_s).last().query));
        QCOMPARE(query.queryItemValue(u"search"_s), u"Kat 1"_s);
        QCOMPARE(query.queryItemValue(u"pageSize"_s), u"15"_s);
    }

    // Adding sends only the trimmed name; renaming the category's id with the new name and
    // reports the category as handed in; a refused delete carries the server's text.
    void categoryWrites() {
        QuickReplyHolderWorld world;
        auto holder = categoryWriteHolder(world);
        holder->addCategory(u"  Promo Lebaran "_s);
        // Each outcome is awaited before the next write, so the state and the last body belong to
        // the write being checked.
        QTRY_COMPARE(holder->state().kind, UpdateCategoryState::added);
        QCOMPARE(holder->state().message, u"Success"_s);
        // The whole body is compared, so any extra field in the request would fail here.
        QCOMPARE(world.lastBody(u"category_chat"_s),
                 (QJsonObject{{u"category_name"_s, u"Promo Lebaran"_s}}));

        const CategoryEntity first =
            CategoryEntity::fromJson(world.world().categories.rows().first());
        CategoryParam rename;
        rename.categoryId = first.categoryId;
        // The trailing space checks that an edit trims the name just as adding does.
        rename.categoryName = u"Sapaan "_s;
        holder->editCategory(first, rename);
        QTRY_COMPARE(holder->state().kind, UpdateCategoryState::edited);
        // The outcome carries the category from before the rename; a listener that needs the new
        // name must not take it from here.
        QCOMPARE(holder->state().category, std::optional(first));
        const QString path = u"category_chat/%1"_s.arg(first.categoryId);
        // The id travels in the path, so the body holds nothing but the new name.
        QCOMPARE(world.lastBody(path), (QJsonObject{{u"category_name"_s, u"Sapaan"_s}}));

        // Templates still use the first category.
        holder->deleteCategory(first);
        QTRY_COMPARE(holder->state().kind, UpdateCategoryState::failedWrite);
        QCOMPARE(holder->state().message, u"Kategori masih memiliki template"_s);
    }
};

PELNARI_TEST(QuickReplyHoldersTest)
#include "test_quick_reply_holders.moc"
