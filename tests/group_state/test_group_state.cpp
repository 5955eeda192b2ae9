/*
 * Builds the group list, group detail and group form cubits over one in-process fake backend and
 * checks both their state and the requests that reach it. Each test makes its world first and the
 * cubit after it, so the cubit is destroyed before the backend it talks to. Calls such as loading,
 * deleting or submitting answer later, through the event loop: flags that must change within the
 * call are checked at once, results are waited for. The recorded queries and bodies then prove how
 * often the server was asked and with what.
 */
#include "agent_world.h"
#include "cubits/add_group/add_group_cubit.h"
#include "cubits/group/group_cubit.h"
#include "cubits/group_detail/group_detail_cubit.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/group/add_group_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/group/delete_group_use_case.h"
#include "feature/domain/usecases/group/delete_multi_group_use_case.h"
#include "feature/domain/usecases/group/remove_agent_from_group_use_case.h"
#include "feature/domain/usecases/group/update_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "support/appear_limit.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The use cases come out of the world, so every cubit built from the same world shares one backend
// and one signed-in account.
std::unique_ptr<GroupCubit> groupList(AgentWorld& world) {
    return std::make_unique<GroupCubit>(
        world.get<AgentGroupUseCase>(), world.get<DeleteGroupUseCase>(),
        world.get<DeleteMultiGroupUseCase>(), world.get<AccountHelper>());
}

// The clock times the search delay. Most tests leave it at the system clock; a test that passes
// its own must declare it before the cubit, so that it outlives it.
std::unique_ptr<GroupDetailCubit> groupDetail(AgentWorld& world, Clock& clock = Clock::system()) {
    return std::make_unique<GroupDetailCubit>(world.get<AgentListUseCase>(),
                                              world.get<RemoveAgentFromGroupUseCase>(),
                                              world.get<AccountHelper>(), clock);
}

std::unique_ptr<AddGroupCubit> groupForm(AgentWorld& world) {
    return std::make_unique<AddGroupCubit>(
        world.get<AddGroupUseCase>(), world.get<UpdateGroupUseCase>(),
        world.get<AgentListUseCase>(), world.get<GetChannelStoresUseCase>(),
        world.get<AgentGroupUseCase>(), world.get<AccountHelper>());
}

// Walks the recorded effects from newest to oldest and skips those that are not toasts, since a
// cubit emits other effects through the same signal. Without a toast the result is an empty
// string.
QString lastToast(const QSignalSpy& spy) {
    for (qsizetype at = spy.size() - 1; at >= 0; --at) {
        const auto effect = spy.at(at).first().value<Effect>();
        if (effect.isToast())
            return effect.message;
    }
    return {};
}

// Reads one group through a list cubit of its own and hands back its map, the form in which the
// detail and the form cubits are opened. The list cubit is gone on return, so the map is a
// snapshot. If the list has not loaded within the limit the map is empty, and the caller's next
// check fails.
QVariantMap seededGroup(AgentWorld& world, qint64 groupId) {
    auto list = groupList(world);
    list->load();
    // qWaitFor runs the event loop while it polls; without it the answer to load() could never
    // arrive.
    if (!QTest::qWaitFor([&] { return list->state().status == DataStatusEnum::loaded; },
                         appearLimitMs))
        return {};
    return list->group(groupId);
}

// Keeps the order of the items, so comparing the result also checks their order. An item without a
// key gives 0.
QList<qint64> keysOf(const QVariantList& items) {
    QList<qint64> keys;
    for (const QVariant& item : items)
        keys.append(item.toMap().value(u"key"_s).toLongLong());
    return keys;
}

} // namespace

// The group holders against the fake backend: the paged group list with its deletes, a
// group's agents with their removal, and the group form with its loads and saves.
class GroupStateTest : public QObject {
    Q_OBJECT

private slots:
    // 30 groups: 25, then 5; the short page ends the paging for good.
    void groupPages() {
        AgentWorld world;
        world.groups(30);
        auto list = groupList(world);
        list->load();
        QTRY_COMPARE(list->state().rows.size(), 25);
        list->loadMore();
        // Checked before the event loop runs again: the flag has to be set within loadMore()
        // itself.
        QVERIFY(list->state().loadingMore());
        QTRY_COMPARE(list->state().rows.size(), 30);
        QVERIFY(!list->state().hasMore);
        // The second page brought 5 rows of a possible 25, so hasMore is false and this call must
        // send nothing. The pages asked read as page/size, and two entries stay two.
        list->loadMore();
        QCOMPARE(world.pagesAsked(u"groups"_s), u"1/25,2/25"_s);
        // A view asks for more rows through canFetchMore, so the model has to give the same answer
        // as hasMore.
        QVERIFY(!list->rows().canFetchMore({}));
    }

    // One delete removes its row without a reload; a group still in use is refused in our
    // words; a bulk delete sends the selection.
    void groupDeletes() {
        AgentWorld world;
        auto list = groupList(world);
        list->load();
        QTRY_COMPARE(list->state().rows.size(), 5);
        // The spy starts after the load, so it holds only what the deletes emit.
        QSignalSpy effects(list.get(), &CubitBase::effect);
        list->deleteGroup(3);
        QVERIFY(list->state().deleting());
        QTRY_VERIFY(!list->state().find(3));
        QVERIFY(!list->state().deleting());
        QCOMPARE(lastToast(effects), u"Grup dihapus"_s);
        // One read is the load at the start; a second would mean the delete had fetched the list
        // again.
        QCOMPARE(world.queriesTo(u"groups"_s).size(), 1);

        // The backend refuses one delete with an English database message. What the user sees must
        // be the Indonesian text, not that message.
        world.backend().injectFault(
            "DELETE", u"groups/{id}"_s,
            FakeFault::withStatus(400,
                                  R"({"status":400,"message":"violates foreign key constraint"})")
                .limitedTo(1));
        list->deleteGroup(1);
        QTRY_VERIFY(!list->state().deleting());
        // A refused delete leaves its row in the list.
        QVERIFY(list->state().find(1));
        QCOMPARE(lastToast(effects), u"Data sudah digunakan transaksi"_s);

        list->toggleSelected(2);
        list->toggleSelected(4);
        list->deleteSelected();
        // Of five rows, group 3 went first and groups 2 and 4 go now: 5 - 1 - 2 = 2, with group 1
        // still among them.
        QTRY_COMPARE(list->state().rows.size(), 2);
        QCOMPARE(world.bodiesTo(u"groups/remove"_s).last(),
                 (QJsonObject{{u"ids"_s, QJsonArray{2, 4}}}));
        // The selection has to be emptied with the rows, or it would keep the ids of groups that
        // no longer exist.
        QCOMPARE(list->state().selectedCount(), 0);
    }

    // Opening a group shows it in place of the list; back to the list loads page 1.
    void detailAndBack() {
        AgentWorld world;
        auto list = groupList(world);
        list->load();
        QTRY_COMPARE(list->state().rows.size(), 5);
        list->openDetail(2);
        QVERIFY(list->state().detailView());
        // The detail's title data is there at once, taken from the row already loaded.
        QCOMPARE(list->state().detailGroupMap().value(u"groupName"_s).toString(), u"CS Malam"_s);
        list->showList();
        QVERIFY(!list->state().detailView());
        // The first query is load(), the second comes from showList().
        QTRY_COMPARE(world.queriesTo(u"groups"_s).size(), 2);
    }

    // Removing three selected agents from a group: one request, the count three lower, and
    // page 1 again; a search waits for the last keystroke.
    void removeAgentsFromGroup() {
        AgentWorld world;
        const QVariantMap group = seededGroup(world, 1);
        // The starting number for the count below, which must fall from 3 to 0.
        QCOMPARE(group.value(u"totalAgent"_s).toInt(), 3);
        auto detail = groupDetail(world);
        QSignalSpy effects(detail.get(), &CubitBase::effect);
        detail->open(group);
        QTRY_COMPARE(detail->state().list.rows.size(), 3);
        // The agent list is narrowed by the server: the group's id travels with the query.
        QCOMPARE(world.queriesTo(u"user/list"_s).last().queryItemValue(u"group_id"_s), u"1"_s);
        // The own account and Super Admins may be ticked here.
        detail->toggleAllSelected();
        QCOMPARE(detail->state().list.selectedCount(), 3);
        detail->removeSelected();
        // The flag is up before any answer, so the view can block a second removal.
        QVERIFY(detail->state().removing);
        QTRY_VERIFY(!detail->state().removing);
        QCOMPARE(detail->state().count, 0);
        QCOMPARE(lastToast(effects), u"Agen dihapus dari grup"_s);
        QCOMPARE(world.bodiesTo(u"groups/1/remove-agent"_s).size(), 1);
        // All three ids travel in one body rather than in three requests.
        QCOMPARE(world.bodiesTo(u"groups/1/remove-agent"_s)
                     .first()
                     .value(u"agent_ids"_s)
                     .toArray()
                     .size(),
                 3);
        // The first query came from open(), the second from the reload after the removal; the
        // reloaded list is then empty.
        QTRY_COMPARE(world.queriesTo(u"user/list"_s).size(), 2);
        QTRY_VERIFY(detail->state().list.empty());

        // Three searches in a row restart the same delay, so the total grows by one and only the
        // last text, "agu", is sent.
        const qsizetype before = world.queriesTo(u"user/list"_s).size();
        detail->search(u"a"_s);
        detail->search(u"ag"_s);
        detail->search(u"agu"_s);
        QTRY_COMPARE(world.queriesTo(u"user/list"_s).size(), before + 1);
        QCOMPARE(world.queriesTo(u"user/list"_s).last().queryItemValue(u"search"_s), u"agu"_s);
    }

    // A search typed for one group never runs in the next group opened.
    void searchStaysWithItsGroup() {
        AgentWorld world;
        ManualClock clock;
        // With this clock the search delay ends only when the test moves time on, however long the
        // waits in between take.
        auto detail = groupDetail(world, clock);
        detail->open(seededGroup(world, 1));
        QTRY_VERIFY(detail->state().list.status == DataStatusEnum::loaded);
        detail->search(u"agu"_s);
        // The search is not sent yet; it sits in the clock as one pending delay.
        QCOMPARE(clock.pendingDelays().size(), std::size_t(1));
        detail->open(seededGroup(world, 2));
        // Opening the next group has to drop the waiting search at once, before its own agents
        // arrive.
        QVERIFY(clock.pendingDelays().empty());
        QTRY_VERIFY(detail->state().list.status == DataStatusEnum::loaded);
        // Time moves on by the full delay, so a search that had survived the switch would run now.
        clock.advance(std::chrono::milliseconds(GroupDetailCubit::searchDelayMs));
        QVERIFY(detail->state().list.filter.search.isEmpty());
        // The filter alone is not proof, as a request may have gone out with the old text. Every
        // recorded query is checked; an absent and an empty search both count as none.
        for (const QUrlQuery& query : world.queriesTo(u"user/list"_s))
            QVERIFY(!query.hasQueryItem(u"search"_s) ||
                    query.queryItemValue(u"search"_s).isEmpty());
    }

    // Back from an agent's form: the count drops by one only when he left this group, never
    // below 0, and page 1 is read again every time.
    void agentSavedFromTheForm_data() {
        // groupIds are the groups the agent belongs to after the save, while group 1 is open. {5}
        // lacks 1, so 3 becomes 2; {1, 5} holds it, so 3 stays; an empty list with a count of 0
        // stays 0 instead of turning to -1.
        QTest::addColumn<QVariantList>("groupIds");
        QTest::addColumn<int>("startCount");
        QTest::addColumn<int>("count");
        QTest::newRow("left for another group") << QVariantList{5} << 3 << 2;
        QTest::newRow("left every group") << QVariantList{} << 3 << 2;
        QTest::newRow("stayed") << QVariantList{1, 5} << 3 << 3;
        QTest::newRow("count already 0") << QVariantList{} << 0 << 0;
    }
    void agentSavedFromTheForm() {
        QFETCH(QVariantList, groupIds);
        QFETCH(int, startCount);
        QFETCH(int, count);
        AgentWorld world;
        QVariantMap group = seededGroup(world, 1);
        // Only the map's number changes. The backend still has three agents in the group, so three
        // rows load even when the count starts at 0.
        group.insert(u"totalAgent"_s, startCount);
        auto detail = groupDetail(world);
        detail->open(group);
        QTRY_COMPARE(detail->state().list.rows.size(), 3);
        const qsizetype before = world.queriesTo(u"user/list"_s).size();
        detail->agentSaved(groupIds);
        // The count is corrected within the call, before the reload has answered.
        QCOMPARE(detail->state().count, count);
        QTRY_COMPARE(world.queriesTo(u"user/list"_s).size(), before + 1);
        QCOMPARE(world.queriesTo(u"user/list"_s).last().queryItemValue(u"page"_s), u"1"_s);
        // A request is recorded before its answer is handled, so the end of the load is waited for
        // separately.
        QTRY_COMPARE(detail->state().list.status, DataStatusEnum::loaded);
    }

    // Every agent, 100 a page until a short page; a failure on page 3 drops the pages before
    // it, and the load can be asked again.
    void formReadsEveryAgent() {
        AgentWorld world;
        // This leaves 250 agents to read, in pages of 100, 100 and 50. The third page is short and
        // ends the reading.
        world.team(249);
        // The fault is set at the moment the third agent request is recorded, so pages 1 and 2
        // have gone through by then. The retry makes requests 4 to 6, which never match 3 again,
        // and the limit of one keeps the fault from reaching them.
        connect(&world.backend(), &FakeBackend::requestRecorded, this, [&] {
            if (world.backend().requestsTo(u"user/list"_s).size() == 3)
                world.backend().injectFault(
                    "GET", u"user/list"_s,
                    FakeFault::withStatus(500, R"({"status":500,"message":"Rusak"})").limitedTo(1));
        });
        auto form = groupForm(world);
        QSignalSpy effects(form.get(), &CubitBase::effect);
        form->open({});
        QTRY_VERIFY(form->state().agentsFailed());
        // The 200 agents already read must not be offered as if they were the whole team.
        QVERIFY(form->state().agentItems.isEmpty());
        QCOMPARE(lastToast(effects), u"Rusak"_s);
        form->retry();
        QTRY_VERIFY(form->state().agentsReady());
        QCOMPARE(form->state().agentItems.size(), 250);
        // The retry starts over at page 1 instead of resuming at page 3.
        QCOMPARE(world.pagesAsked(u"user/list"_s), u"1/100,2/100,3/100,1/100,2/100,3/100"_s);
    }

    // An edited group's "Save" waits for its agents, so they are sent as they were.
    void saveWaitsForTheGroupsAgents() {
        AgentWorld world;
        const QVariantMap group = seededGroup(world, 2);
        // Without a limit, every agent read hangs until the test releases it.
        world.backend().injectFault("GET", u"user/list"_s, FakeFault::hanging());
        auto form = groupForm(world);
        form->open(group);
        // The stores come with the group's own map and are there at once; only the agents need a
        // request.
        QCOMPARE(keysOf(form->state().selectedStoreItems), (QList<qint64>{602, 701}));
        // Opening an existing group starts two agent reads. Both must be held before the checks
        // that follow mean anything.
        QTRY_COMPARE(world.backend().heldRequestCount(), 2);
        QVERIFY(!form->state().canSave());
        // The form does not know the group's agents yet, so submit() refuses. A body built now
        // could carry an empty agent list and take everybody out of the group.
        QVERIFY(!form->submit(u"CS Malam"_s, u"Shift malam"_s, {}, {}));
        // The fault goes first, so that reads sent after the release are answered instead of being
        // held again.
        world.backend().clearFaults();
        world.backend().releaseHeldRequests();
        QTRY_VERIFY(form->state().canSave());
        QCOMPARE(keysOf(form->state().selectedAgentItems), (QList<qint64>{106, 107}));
        // The name and the information go in with blanks around them and must arrive trimmed; the
        // two id lists arrive in the order given.
        QVERIFY(form->submit(u" CS Malam "_s, u"Shift malam "_s, QVariantList{106, 107},
                             QVariantList{602, 701}));
        QTRY_COMPARE(world.bodiesTo(u"groups/2"_s).size(), 1);
        QCOMPARE(world.bodiesTo(u"groups/2"_s).first(),
                 (QJsonObject{{u"group_name"_s, u"CS Malam"_s},
                              {u"description"_s, u"Shift malam"_s},
                              {u"agent_id"_s, QJsonArray{106, 107}},
                              {u"store_id"_s, QJsonArray{602, 701}}}));
    }

    // A new group with only a name and information sends empty lists; blanks alone and 16
    // characters are no name; an Agent cannot save.
    void newGroupRules() {
        AgentWorld world;
        auto form = groupForm(world);
        QSignalSpy effects(form.get(), &CubitBase::effect);
        form->open({});
        // nameMessage() returns the error to show, and an empty string when the name is good.
        // Blanks are not a name.
        QCOMPARE(form->nameMessage(u"   "_s), u"Field tidak boleh kosong"_s);
        // The limit is 15 characters: 16 are refused and 15 pass.
        QCOMPARE(form->nameMessage(QString(16, u'x')), u"Panjang maksimum adalah 15 karakter"_s);
        QCOMPARE(form->nameMessage(QString(15, u'x')), QString());
        QCOMPARE(form->informationMessage({}), u"Field tidak boleh kosong"_s);
        // The information is held to a weaker rule than the name: empty is refused, a single blank
        // is accepted.
        QCOMPARE(form->informationMessage(u" "_s), QString());
        QVERIFY(form->submit(u"Tim Baru"_s, u"Baru"_s, {}, {}));
        // A successful add emits two effects, so both are awaited before the toast is read.
        QTRY_COMPARE(effects.size(), 2);
        // Unpicked agents and stores are sent as empty arrays; the keys are not left out.
        QCOMPARE(world.bodiesTo(u"groups/create"_s).first(),
                 (QJsonObject{{u"group_name"_s, u"Tim Baru"_s},
                              {u"description"_s, u"Baru"_s},
                              {u"agent_id"_s, QJsonArray{}},
                              {u"store_id"_s, QJsonArray{}}}));
        QCOMPARE(lastToast(effects), u"Grup ditambahkan"_s);

        // The form was opened under the earlier account and stays open, so the right to save has
        // to be checked on submit.
        world.signedInAs(101, 4);
        QVERIFY(!form->submit(u"Tim Lain"_s, u"Lain"_s, {}, {}));
        QCOMPARE(world.bodiesTo(u"groups/create"_s).size(), 1);
    }

    // An add whose answer was lost is shown as unknown. Saving the same name again (in any
    // case) reads the group list first: a group the server stored counts as added without a
    // second post; one it never stored is added then.
    void addWithALostAnswer_data() {
        // In the first case the server stores the group and only the answer is lost; in the second
        // the request never takes effect. The form sees the same silence in both.
        QTest::addColumn<bool>("storedBeforeTheDrop");
        QTest::addColumn<int>("posts");
        QTest::newRow("stored") << true << 1;
        QTest::newRow("not stored") << false << 2;
    }
    void addWithALostAnswer() {
        QFETCH(bool, storedBeforeTheDrop);
        QFETCH(int, posts);
        AgentWorld world;
        auto form = groupForm(world);
        QSignalSpy effects(form.get(), &CubitBase::effect);
        form->open({});
        // Only the first post loses its answer; a second one is handled normally.
        world.backend().injectFault(
            "POST", u"groups/create"_s,
            (storedBeforeTheDrop ? FakeFault::handledThenDropped() : FakeFault::dropped())
                .limitedTo(1));
        QVERIFY(form->submit(u"Tim Hilang"_s, u"Baru"_s, {}, {}));
        QTRY_VERIFY(form->state().outcomeUnknown);
        QCOMPARE(form->state().message, qtTrId("error_outcome_unknown"));
        QCOMPARE(lastToast(effects), qtTrId("error_outcome_unknown"));

        // The lost answer has left effects of its own, so the two of a success are counted from
        // here.
        const qsizetype before = effects.size();
        // The retry differs from the first try in case only and must still count as the same name.
        // With the group stored, the list read finds it and the posts stay at 1; otherwise a
        // second post follows.
        QVERIFY(form->submit(u"tim hilang"_s, u"Baru"_s, {}, {}));
        QTRY_COMPARE(effects.size(), before + 2);
        QCOMPARE(lastToast(effects), u"Grup ditambahkan"_s);
        QVERIFY(!form->state().outcomeUnknown);
        QCOMPARE(int(world.bodiesTo(u"groups/create"_s).size()), posts);
        // Counts the server's own rows in either spelling, because the group is called "Tim
        // Hilang" after the first post and "tim hilang" after the second. Each match adds 1, and a
        // sum of 2 would be a duplicate.
        int named = 0;
        for (const QJsonObject& row : world.backend().world().groups.rows())
            named += row.value(u"group_name"_s)
                         .toString()
                         .compare(u"Tim Hilang"_s, Qt::CaseInsensitive) == 0;
        QCOMPARE(named, 1);
    }

    // A name that is taken is recognised in any case and wording shown here. For stores, the names
    // after the colon are put into a sentence that starts with "Toko", hence the doubled word.
    // Other messages pass through unchanged.
    void failureText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("taken, any case")
            << u"Your Item Already EXIST"_s << u"Nama grup sudah digunakan"_s;
        QTest::newRow("name exists")
            << u"group name already exists"_s << u"Nama grup sudah digunakan"_s;
        QTest::newRow("stores used elsewhere")
            << u"store_not_available: Toko A, Toko B"_s
            << u"Toko Toko A, Toko B telah digunakan di grup lain"_s;
        QTest::newRow("anything else") << u"Connection Error"_s << u"Connection Error"_s;
    }
    void failureText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        AgentWorld world;
        QCOMPARE(AddGroupCubit::failureText(message), shown);
    }
};

// The class sits in a source file, so moc's output is included right below; without it the
// meta-object would be undefined.
PELNARI_TEST(GroupStateTest)
#include "test_group_state.moc"
