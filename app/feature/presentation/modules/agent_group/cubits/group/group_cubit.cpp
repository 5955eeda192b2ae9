/*
 * Runs the group list's requests and mirrors its state into a row model. Each action builds a new
 * GroupState from the current one and emits it, and the stateChanged signal leads to showRows(),
 * which updates m_rows. Page requests pass through requestPage() and deletes through
 * deleteGroups(); both emit their in-progress state before sending, because the reply handlers
 * build on whatever state is current when the answer arrives. The row model asks for further pages
 * through fetchMoreRequested, which loadMore() answers when the state allows it.
 */
#include "group_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "cubits/group/group_labels.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/group/delete_group_use_case.h"
#include "feature/domain/usecases/group/delete_multi_group_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

namespace {

// `param` is taken by value so that the coroutine keeps its own copy after requestPage() has
// returned; the use case is only referenced and must outlive the request.
QCoro::Task<QList<GroupEntity>> groupListPage(AgentGroupUseCase& groups, GroupListParam param) {
    co_return co_await groups.invoke(param);
}

QCoro::Task<QString> groupListDelete(DeleteGroupUseCase& remove, qint64 groupId) {
    co_return co_await remove.invoke(groupId);
}

QCoro::Task<QString> groupListDeleteMany(DeleteMultiGroupUseCase& remove, QList<qint64> groupIds) {
    co_return co_await remove.invoke(groupIds);
}

} // namespace

GroupCubit::GroupCubit(QObject* parent)
    : GroupCubit(di().get<AgentGroupUseCase>(), di().get<DeleteGroupUseCase>(),
                 di().get<DeleteMultiGroupUseCase>(), di().get<AccountHelper>(), parent) {}

GroupCubit::GroupCubit(AgentGroupUseCase& groups, DeleteGroupUseCase& deleteGroup,
                       DeleteMultiGroupUseCase& deleteGroups, AccountHelper& account,
                       QObject* parent)
    : Cubit(GroupState{}, parent)
    , m_groups(groups)
    , m_deleteGroup(deleteGroup)
    , m_deleteGroups(deleteGroups)
    , m_account(account)
    , m_rows([](const GroupEntity& group) { return group.groupId; }, this) {
    // Both marks are read from the state, not from the group, so they can change while the row
    // stays the same. Their role ids are kept for showRows() to announce such changes.
    m_markRoles = {
        m_rows.addExtraRole(
            "selected",
            [this](const GroupEntity& g, int) { return state().selectedIds.contains(g.groupId); }),
        m_rows.addExtraRole(
            "deleting",
            [this](const GroupEntity& g, int) { return state().deletingIds.contains(g.groupId); }),
    };
    m_rows.addExtraRole("agentsLabel", [](const GroupEntity& g, int) {
        return group_labels::agentsLabel(g, false);
    });
    m_rows.addExtraRole("agentsCount", [](const GroupEntity& g, int) {
        return group_labels::agentsLabel(g, true);
    });
    m_rows.addExtraRole("storesLabel", [](const GroupEntity& g, int) {
        return group_labels::storesLabel(g, false);
    });
    m_rows.addExtraRole("storesCount", [](const GroupEntity& g, int) {
        return group_labels::storesLabel(g, true);
    });
    m_rows.addExtraRole("storeIcon",
                        [](const GroupEntity& g, int) { return group_labels::storeIcon(g); });
    m_rows.addExtraRole("storeTips", [](const GroupEntity& g, int) {
        return QVariant(group_labels::storeTips(g));
    });
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this, &GroupCubit::loadMore);
    // Connected before followAccount() runs below, so that the state it emits can already reach
    // showRows().
    connect(this, &CubitBase::stateChanged, this, &GroupCubit::showRows);
    // No signed-in user means no right to manage; role 3 has it, role 4 does not. The direct call
    // at the end covers the user present now, the signal covers later changes.
    auto followAccount = [this] {
        GroupState next = state();
        const std::optional<UserEntity>& user = m_account.user();
        next.canManage = user && user->roleId >= 1 && user->roleId <= 3;
        emitState(std::move(next));
    };
    connect(&m_account, &AccountHelper::userChanged, this, followAccount);
    followAccount();
}

void GroupCubit::load() {
    requestPage(state().loadingFirstPage());
}

// A scroll during a load or after a failed one is ignored, since canLoadMore() wants the loaded
// status.
void GroupCubit::loadMore() {
    if (state().canLoadMore())
        requestPage(state().loadingNextPage());
}

void GroupCubit::refreshGroupList() {
    showList();
}

// Stores a copy of the row, so an open detail outlasts a reload that replaces the rows. An id that
// is not loaded changes nothing.
void GroupCubit::openDetail(qint64 groupId) {
    const GroupEntity* group = state().find(groupId);
    if (!group)
        return;
    GroupState next = state();
    next.detailGroup = *group;
    next.selectedIds.clear();
    emitState(std::move(next));
}

// Closing the detail and entering the loading state go out in one emission, so no state in between
// is shown.
void GroupCubit::showList() {
    GroupState next = state().loadingFirstPage();
    next.detailGroup.reset();
    requestPage(std::move(next));
}

void GroupCubit::requestPage(GroupState loading) {
    GroupListParam param;
    // Has to be worked out before `loading` is moved into the state below. The page number follows
    // from the rows held, so no separate counter can drift from them.
    param.page = loading.nextPage ? numbered_pages::nextPage(loading.rows.size(), pageSize) : 1;
    param.pageSize = pageSize;
    emitState(std::move(loading));
    // The page is applied to the state at reply time, which keeps ticks and delete marks made
    // meanwhile. withPage() also reads the nextPage flag emitted above.
    request(
        groupListPage(m_groups, param),
        [this](QList<GroupEntity> groups) { emitState(state().withPage(groups, pageSize)); },
        [this](const RequestFailure& failure) {
            emitState(state().failedWith(failure.message));
            emitEffect(Effect::toastError(failure.message));
        });
}

void GroupCubit::toggleSelected(qint64 groupId) {
    emitState(state().toggled(groupId));
}

void GroupCubit::toggleAllSelected() {
    emitState(state().allToggled());
}

// A second request for a group already being deleted is dropped here; different groups may be
// deleted side by side.
void GroupCubit::deleteGroup(qint64 groupId) {
    if (!state().canManage || !state().find(groupId) || state().deletingIds.contains(groupId))
        return;
    deleteGroups({groupId}, false);
}

void GroupCubit::deleteSelected() {
    if (!state().canManage || state().bulkDeleting || state().selectedIds.isEmpty())
        return;
    deleteGroups(state().selectedIds, true);
}

// `groupIds` must not be empty, and a single delete uses just its first id. A bulk delete is
// marked by one flag and leaves deletingIds alone.
void GroupCubit::deleteGroups(const QList<qint64>& groupIds, bool bulk) {
    GroupState marked = state();
    if (bulk)
        marked.bulkDeleting = true;
    else
        marked.deletingIds.append(groupIds);
    emitState(std::move(marked));
    // Lifts this delete's own mark from the state current at that time: with deletingIds {4, 9},
    // settling group 4 leaves {9}. The ids are captured by value because the reply comes after
    // this call has returned.
    auto settled = [this, groupIds, bulk]() {
        GroupState next = state();
        if (bulk)
            next.bulkDeleting = false;
        else
            next.deletingIds.removeIf([&](qint64 id) { return groupIds.contains(id); });
        return next;
    };
    // QCoro tasks start running when created, so only the chosen branch may be built; creating
    // both would send both deletes.
    QCoro::Task<QString> work = bulk ? groupListDeleteMany(m_deleteGroups, groupIds)
                                     : groupListDelete(m_deleteGroup, groupIds.first());
    // Lanes of their own keep a delete apart from the page requests and from deletes of other
    // groups. The map creates a lane at the first delete of an id.
    request(
        bulk ? m_bulkLane : m_deleteLanes[groupIds.first()], std::move(work),
        [this, groupIds, settled](const QString&) {
            GroupState next = settled().withoutGroups(groupIds);
            // Read before `next` is moved away. In the other case below, the state still carries
            // its nextPage flag, so the same kind of page is asked again, numbered by the rows
            // that remain.
            const bool reload = next.rows.isEmpty();
            emitState(std::move(next));
            emitEffect(Effect::toastSuccess(qtTrId("groups_deleted")));
            // An emptied list would offer nothing to scroll to; a page on its way was read
            // where the rows were before the delete.
            if (reload)
                load();
            else if (state().status == DataStatusEnum::loading)
                requestPage(state());
        },
        [this, settled](const RequestFailure& failure) {
            // Rows and selection stay as they were, so the same delete can be tried again.
            emitState(settled());
            emitEffect(Effect::toastError(group_labels::deleteFailureText(failure.message)));
        });
}

QVariantMap GroupCubit::group(qint64 groupId) const {
    const GroupEntity* group = state().find(groupId);
    return group ? group->toVariantMap() : QVariantMap();
}

void GroupCubit::showRows() {
    m_rows.setCanFetchMore(state().canLoadMore());
    // When the model already shares this list, only marks or flags changed, and handing over the
    // rows again would be needless work.
    if (!state().rows.isSharedWith(m_rows.items()))
        m_rows.setItems(state().rows);
    // as_const keeps the loop from detaching the list.
    for (const int role : std::as_const(m_markRoles))
        m_rows.extraRoleChanged(role);
}
