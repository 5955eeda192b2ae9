#include "agent_world.h"
#include "cubits/agent_list/agent_list_cubit.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/delete_agent_use_case.h"
#include "feature/domain/usecases/user/resend_email_verification_agent_use_case.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString listPath = u"user/list"_s;
const QString deletePath = u"user/delete"_s;
const QString resendPath = u"user/resend_verification"_s;

std::unique_ptr<AgentListCubit> agentList(AgentWorld& world) {
    return std::make_unique<AgentListCubit>(
        world.get<AgentListUseCase>(), world.get<DeleteAgentUseCase>(),
        world.get<AgentGroupUseCase>(), world.get<ResendEmailVerificationAgentUseCase>(),
        world.get<AccountHelper>());
}

// The effects a holder shows, as "kind:text".
QStringList effectsOf(const QSignalSpy& spy) {
    QStringList shown;
    for (const QList<QVariant>& call : spy) {
        const auto effect = call.first().value<Effect>();
        shown.append(u"%1:%2"_s.arg(int(effect.kind))
                         .arg(effect.isToast() ? effect.message : effect.target));
    }
    return shown;
}

QList<qint64> shownIds(const AgentListCubit& list) {
    QList<qint64> ids;
    for (const UserEntity& agent : list.state().rows)
        ids.append(agent.userId);
    return ids;
}

bool loaded(const AgentListCubit& list) {
    return list.state().status == DataStatusEnum::loaded;
}

} // namespace

// The agent list holder against the fake backend: paging and filters, the whole group list,
// the selection with its locked rows, deletes and re-sends with their marks.
class AgentListStateTest : public QObject {
    Q_OBJECT

private slots:
    // With nothing set, the first page asks for 10 agents and sends every filter empty.
    void firstPageDefaults() {
        AgentWorld world;
        auto list = agentList(world);
        QVERIFY(list->state().rows.isEmpty());
        list->load();
        QVERIFY(list->state().loading());
        QTRY_VERIFY(loaded(*list));
        const QUrlQuery sent = world.queriesTo(listPath).first();
        QCOMPARE(sent.queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(sent.queryItemValue(u"pageSize"_s), u"10"_s);
        for (const char* name : {"search", "group_id", "role_id"}) {
            QVERIFY2(sent.hasQueryItem(QLatin1String(name)), name);
            QCOMPARE(sent.queryItemValue(QLatin1String(name)), QString());
        }
        QVERIFY(list->state().hasMore);
        QVERIFY(!list->state().filterActive());
    }

    // Further pages add to the rows without a loading state; an empty one ends the paging,
    // and nothing more is asked.
    void pagingEndsAtAnEmptyPage() {
        AgentWorld world;
        world.team(9);
        auto list = agentList(world);
        list->setPageSize(5);
        list->load();
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(list->state().rows.size(), 5);
        list->loadMore();
        QVERIFY(list->state().loadingMore());
        QVERIFY(!list->state().loading());
        QTRY_COMPARE(list->state().rows.size(), 10);
        list->loadMore();
        QTRY_VERIFY(loaded(*list));
        QVERIFY(!list->state().hasMore);
        list->loadMore();
        QCOMPARE(world.pagesAsked(listPath), u"1/5,2/5,3/5"_s);
        QVERIFY(!list->rows().canFetchMore({}));
        // Page 1 starts the count again.
        list->load();
        QTRY_VERIFY(loaded(*list));
        QVERIFY(list->state().hasMore);
    }

    // A page of an older filter that arrives after a newer filter's page is dropped.
    void stalePageDropped() {
        AgentWorld world;
        world.team(4);
        auto list = agentList(world);
        world.backend().injectFault("GET", listPath, FakeFault::hanging().limitedTo(1));
        list->applyFilter(u"Agen 1"_s, {}, {});
        QTRY_COMPARE(world.backend().heldRequestCount(), 1);
        list->applyFilter(u"Agen 2"_s, {}, {});
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(shownIds(*list), QList<qint64>{202});
        world.backend().releaseHeldRequests();
        QTRY_COMPARE(world.queriesTo(listPath).size(), 2);
        // A later request's answer comes after the released one.
        list->getAllGroup();
        QTRY_VERIFY(list->state().groupsLoaded());
        QCOMPARE(shownIds(*list), QList<qint64>{202});
        QCOMPARE(list->state().appliedSearch(), u"Agen 2"_s);
    }

    // Every group, 100 a page: the read ends at an empty, short or repeated page.
    void allGroups_data() {
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("pages");
        QTest::newRow("none") << 0 << u"1/100"_s;
        QTest::newRow("250: the third page is short") << 250 << u"1/100,2/100,3/100"_s;
        QTest::newRow("300: the fourth page is empty") << 300 << u"1/100,2/100,3/100,4/100"_s;
    }
    void allGroups() {
        QFETCH(int, groups);
        QFETCH(QString, pages);
        AgentWorld world;
        world.groups(groups);
        auto list = agentList(world);
        QSignalSpy changes(list.get(), &CubitBase::stateChanged);
        list->getAllGroup();
        QTRY_VERIFY(list->state().groupsLoaded());
        QCOMPARE(world.pagesAsked(u"groups"_s), pages);
        QCOMPARE(list->state().groups.size(), groups);
        // Loading, then the whole list once.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(list->groupOptions().size(), groups + 1);
    }

    // A backend that ignores the page number sends the same page again: read once.
    void repeatedGroupPageEndsTheRead() {
        AgentWorld world;
        QJsonArray page;
        for (int n = 1; n <= 100; ++n)
            page.append(QJsonObject{{u"group_id"_s, n}, {u"group_name"_s, u"G%1"_s.arg(n)}});
        const QByteArray body =
            QJsonDocument(
                QJsonObject{{u"status"_s, 200}, {u"message"_s, u"ok"_s}, {u"data"_s, page}})
                .toJson(QJsonDocument::Compact);
        world.backend().injectFault("GET", u"groups"_s, FakeFault::withStatus(200, body));
        auto list = agentList(world);
        list->getAllGroup();
        QTRY_VERIFY(list->state().groupsLoaded());
        QCOMPARE(world.pagesAsked(u"groups"_s), u"1/100,2/100"_s);
        QCOMPARE(list->state().groups.size(), 100);
    }

    // A failed page fails the read: no partial list, and the server's text as a toast.
    void failedGroupPageDropsThePartialList() {
        AgentWorld world;
        world.groups(250);
        auto list = agentList(world);
        QSignalSpy effects(list.get(), &CubitBase::effect);
        connect(&world.backend(), &FakeBackend::requestRecorded, this, [&] {
            if (world.backend().requestsTo(u"groups"_s).size() == 1)
                world.backend().injectFault(
                    "GET", u"groups"_s,
                    FakeFault::withStatus(500, R"({"status":500,"message":"Grup gagal"})")
                        .limitedTo(1));
        });
        list->getAllGroup();
        QTRY_COMPARE(list->state().groupsStatus, DataStatusEnum::failed);
        QVERIFY(list->state().groups.isEmpty());
        QCOMPARE(effectsOf(effects), QStringList{u"1:Grup gagal"_s});
    }

    // Ten rows with the signed-in Admin and a Super Admin among them: tick-all ticks the
    // eight others and then unticks them; a locked row refuses with its reason.
    void selectionSkipsLockedRows() {
        AgentWorld world;
        world.team(9, 1);
        world.signedInAs(205, 3);
        auto list = agentList(world);
        list->load();
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(list->state().rows.size(), 10);
        QSignalSpy effects(list.get(), &CubitBase::effect);

        list->toggleAllSelected();
        QCOMPARE(list->state().selectedCount(), 8);
        QVERIFY(list->state().allSelected());
        QVERIFY(!list->state().isSelected(205));
        QVERIFY(!list->state().isSelected(201));
        list->toggleAllSelected();
        QCOMPARE(list->state().selectedCount(), 0);

        list->toggleSelected(205);
        list->toggleSelected(201);
        QCOMPARE(list->state().selectedCount(), 0);
        QCOMPARE(effectsOf(effects),
                 (QStringList{u"1:Tidak dapat menghapus akun yang sedang dipakai"_s,
                              u"1:Tidak dapat menghapus akun Super Admin"_s}));

        // Ticking the remaining rows one by one ticks the header too.
        for (const UserEntity& agent : list->state().rows)
            if (!list->state().isLocked(agent))
                list->toggleSelected(agent.userId);
        QVERIFY(list->state().allSelected());
        list->toggleSelected(209);
        QVERIFY(!list->state().allSelected());
    }

    // Only roles 1 to 3 delete or re-send; the client sends nothing for an Agent, and the
    // backend refuses one that asks anyway.
    void managingFollowsTheRole_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("manages");
        QTest::newRow("Super Admin") << 1 << true;
        QTest::newRow("Account Admin") << 2 << true;
        QTest::newRow("Admin") << 3 << true;
        QTest::newRow("Agent") << 4 << false;
    }
    void managingFollowsTheRole() {
        QFETCH(int, role);
        QFETCH(bool, manages);
        AgentWorld world;
        world.team(3);
        world.signedInAs(101, role);
        auto list = agentList(world);
        list->load();
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(list->state().canManage, manages);
        list->resendEmailVerification(u"agen1@toko.test"_s);
        list->deleteAgent(203);
        if (manages) {
            QTRY_VERIFY(!list->state().isDeleting(203) && !list->state().find(203));
            QTRY_COMPARE(world.bodiesTo(resendPath).size(), 1);
        } else {
            QVERIFY(!list->state().isDeleting(203));
            QCOMPARE(world.bodiesTo(deletePath).size(), 0);
            QCOMPARE(world.bodiesTo(resendPath).size(), 0);
            const QList<qint64> ids{203};
            try {
                awaitTask(world.get<DeleteAgentUseCase>().invoke(ids));
                QFAIL("the backend deleted for an Agent");
            } catch (const ServerException& refused) {
                QCOMPARE(refused.statusCode(), std::optional<int>(403));
            }
        }
    }

    // A single delete marks its row until its answer and removes it without a reload; a
    // bulk delete marks nothing, sends the selection and reloads page 1.
    void singleAndBulkDelete() {
        AgentWorld world;
        world.team(6);
        auto list = agentList(world);
        list->load();
        QTRY_VERIFY(loaded(*list));
        QSignalSpy effects(list.get(), &CubitBase::effect);

        world.backend().injectFault("DELETE", deletePath, FakeFault::hanging().limitedTo(1));
        list->deleteAgent(202);
        QVERIFY(list->state().isDeleting(202));
        QVERIFY(list->state().busy());
        QTRY_COMPARE(world.backend().heldRequestCount(), 1);
        list->deleteAgent(202);
        world.backend().releaseHeldRequests();
        QTRY_VERIFY(!list->state().find(202));
        QVERIFY(!list->state().isDeleting(202));
        QCOMPARE(world.bodiesTo(deletePath),
                 (QList<QJsonObject>{QJsonObject{{u"ids"_s, QJsonArray{202}}}}));
        QCOMPARE(world.queriesTo(listPath).size(), 1);

        list->toggleSelected(203);
        list->toggleSelected(204);
        list->deleteSelected();
        QVERIFY(list->state().bulkDeleting);
        QVERIFY(!list->state().isDeleting(203));
        QTRY_VERIFY(!list->state().bulkDeleting);
        QCOMPARE(world.bodiesTo(deletePath).last(),
                 (QJsonObject{{u"ids"_s, QJsonArray{203, 204}}}));
        QTRY_COMPARE(world.queriesTo(listPath).size(), 2);
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(list->state().selectedCount(), 0);
        QCOMPARE(shownIds(*list), (QList<qint64>{101, 201, 205, 206}));
        QCOMPARE(effectsOf(effects).count(u"0:Akun agen berhasil dihapus"_s), 2);
    }

    // A refused delete clears its mark and keeps the row; the locked rows are never sent.
    void failedDeleteClearsItsMark() {
        AgentWorld world;
        world.team(2, 1);
        auto list = agentList(world);
        list->load();
        QTRY_VERIFY(loaded(*list));
        list->deleteAgent(101);
        list->deleteAgent(201);
        QVERIFY(!list->state().busy());
        world.backend().injectFault(
            "DELETE", deletePath,
            FakeFault::withStatus(400, R"({"status":400,"message":"Tidak bisa"})").limitedTo(1));
        QSignalSpy effects(list.get(), &CubitBase::effect);
        list->deleteAgent(202);
        QTRY_VERIFY(!list->state().isDeleting(202));
        QVERIFY(list->state().find(202));
        QCOMPARE(effectsOf(effects), QStringList{u"1:Tidak bisa"_s});
        QCOMPARE(world.bodiesTo(deletePath).size(), 1);
    }

    // Deleting the last row shown loads page 1 again under the same filter.
    void deletingTheLastRowReloads() {
        AgentWorld world;
        world.team(3);
        auto list = agentList(world);
        list->applyFilter(u"Agen 3"_s, u"4"_s, {});
        QTRY_VERIFY(loaded(*list));
        QCOMPARE(shownIds(*list), QList<qint64>{203});
        list->deleteAgent(203);
        QTRY_COMPARE(world.queriesTo(listPath).size(), 2);
        QCOMPARE(world.queriesTo(listPath).last().queryItemValue(u"search"_s), u"Agen 3"_s);
        QCOMPARE(world.queriesTo(listPath).last().queryItemValue(u"role_id"_s), u"4"_s);
        QTRY_VERIFY(loaded(*list));
        QVERIFY(list->state().empty());
    }

    // A re-send marks its address until the answer, a failure included; verified agents and
    // Super Admins get none.
    void resendMarksItsAddress() {
        AgentWorld world;
        world.team(3, 1);
        auto list = agentList(world);
        list->load();
        QTRY_VERIFY(loaded(*list));
        list->resendEmailVerification(u"agen1@toko.test"_s); // a Super Admin
        list->resendEmailVerification(u"agen2@toko.test"_s); // verified
        QVERIFY(!list->state().busy());
        world.backend().injectFault(
            "POST", resendPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Gagal kirim"})").limitedTo(1));
        QSignalSpy effects(list.get(), &CubitBase::effect);
        list->resendEmailVerification(u"agen3@toko.test"_s);
        QVERIFY(list->state().isResending(u"agen3@toko.test"_s));
        QTRY_VERIFY(!list->state().isResending(u"agen3@toko.test"_s));
        list->resendEmailVerification(u"agen3@toko.test"_s);
        QTRY_COMPARE(effects.size(), 2);
        QCOMPARE(
            effectsOf(effects),
            (QStringList{u"1:Gagal kirim"_s, u"0:Verifikasi ulang berhasil dikirim ke email"_s}));
        QCOMPARE(world.bodiesTo(resendPath).last(),
                 (QJsonObject{{u"email"_s, u"agen3@toko.test"_s}}));
    }

    // A refresh clears the filters (the screens clear their fields on its effect) and loads
    // page 1 again, every time it is asked.
    void refreshClearsTheFilters() {
        AgentWorld world;
        auto list = agentList(world);
        list->applyFilter(u"dewi"_s, u"1"_s, u"2"_s);
        QTRY_VERIFY(loaded(*list));
        QVERIFY(list->state().filterActive());
        QSignalSpy effects(list.get(), &CubitBase::effect);
        list->refreshAgentList();
        QTRY_VERIFY(loaded(*list));
        list->refreshAgentList();
        QTRY_COMPARE(world.queriesTo(listPath).size(), 3);
        QVERIFY(!list->state().filterActive());
        QCOMPARE(world.queriesTo(listPath).last().queryItemValue(u"role_id"_s), QString());
        QCOMPARE(effectsOf(effects), (QStringList{u"5:filtersCleared"_s, u"5:filtersCleared"_s}));
    }
};

PELNARI_TEST(AgentListStateTest)
#include "test_agent_list_state.moc"
