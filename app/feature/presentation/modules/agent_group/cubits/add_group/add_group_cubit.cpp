/*
 * Drives the group form: open() sets the state from a row and starts separate loads of all agents,
 * the group's own agents when editing, and the stores. Each load has its own status, so one can
 * fail and be retried without the others. submit() checks the fields and the signed-in role, then
 * sends one add or update through request(), whose callbacks write the state before the effects go
 * out. m_unknownName remembers an add whose answer was lost, so that saving the same name again
 * looks for the group first.
 */
#include "add_group_cubit.h"

#include "core/utils/create_once.h"
#include "core/utils/whole_pages.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/group/add_group_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/group/update_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "fields/input_rules.h"
#include "injection/service_locator.h"
#include "kit_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Serves both agent loads: loadAgents() passes an empty group id, loadGroupAgents() the id of the
// group being edited.
QCoro::Task<QList<UserEntity>> addGroupAgentPage(AgentListUseCase& agents, qint64 page,
                                                 QString groupId) {
    AgentParam param;
    param.page = page;
    param.pageSize = AddGroupCubit::pageSize;
    param.groupId = groupId;
    co_return co_await agents.invoke(param);
}

// The page size must be the one given to whole_pages::read() in loadStores(); both use
// AddGroupCubit::pageSize.
QCoro::Task<QList<ChannelStoreEntity>> addGroupStorePage(GetChannelStoresUseCase& stores,
                                                         qint64 page) {
    ChannelStoreParam param;
    param.page = page;
    param.perPage = AddGroupCubit::pageSize;
    co_return co_await stores.invoke(param);
}

// The parameter is held by value in the coroutine's frame, so it stays valid until the await ends.
QCoro::Task<QString> addGroupSave(AddGroupUseCase& add, GroupParam param) {
    co_return co_await add.invoke(param);
}

// Brings an update to the Task<bool> type that submit() also gets from an add. A failure leaves as
// an exception, so false is never returned.
QCoro::Task<bool> updateGroupSave(UpdateGroupUseCase& update, GroupParam param) {
    co_await update.invoke(param);
    co_return true;
}

QCoro::Task<QList<GroupEntity>> addGroupListPage(AgentGroupUseCase& groups, qint64 page) {
    // The page size stays at its default, which groupStored() relies on when it passes
    // GroupListParam{}.pageSize to the reader.
    GroupListParam param;
    param.page = page;
    co_return co_await groups.invoke(param);
}

// Whether the list holds a group of this name (the groups' unique field, in any case).
QCoro::Task<bool> groupStored(AgentGroupUseCase& groups, QString name) {
    // Names are compared here over the whole list, not by a server search, so the pages are
    // gathered first.
    const QList<GroupEntity> all =
        co_await whole_pages::read<GroupEntity>(GroupListParam{}.pageSize, [&groups](qint64 page) {
            return addGroupListPage(groups, page);
        });
    co_return std::any_of(all.begin(), all.end(), [&name](const GroupEntity& group) {
        return group.groupName.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QCoro::Task<bool> addGroupOnce(AddGroupUseCase& add, AgentGroupUseCase& groups, GroupParam param,
                               bool checkFirst) {
    // Copied out so that the look-up captures the name alone. The lambdas just return tasks, which
    // keep their own copies of the values they are given.
    const QString name = param.groupName;
    co_return co_await create_once::run(
        checkFirst, [&groups, name] { return groupStored(groups, name); },
        [&add, param] { return addGroupSave(add, param); });
}

// Options and preselected members both go through here, so the same agent has the same key in the
// two lists.
QVariantList addGroupAgentItems(const QList<UserEntity>& agents) {
    QVariantList items;
    for (const UserEntity& agent : agents)
        items.append(QVariantMap{{QStringLiteral("key"), agent.userId},
                                 {QStringLiteral("entry"), agent.name}});
    return items;
}

// Keyed by store id alone, with the channel's icon, so a preselected store and its option are
// one entry.
QVariantMap addGroupStoreItem(const ChannelStoreEntity& store) {
    // A store without an id gets the key -1, and a missing name or icon becomes empty text.
    return {
        {QStringLiteral("key"), store.storeId.value_or(-1)},
        {QStringLiteral("entry"),
         QVariantMap{{QStringLiteral("name"), store.storeName.value_or(QString())},
                     {QStringLiteral("icon"), store.getIconAssetChannel().value_or(QString())}}}};
}

} // namespace

// Takes its use cases from the service locator; they are kept as references and must outlive the
// cubit.
AddGroupCubit::AddGroupCubit(QObject* parent)
    : AddGroupCubit(di().get<AddGroupUseCase>(), di().get<UpdateGroupUseCase>(),
                    di().get<AgentListUseCase>(), di().get<GetChannelStoresUseCase>(),
                    di().get<AgentGroupUseCase>(), di().get<AccountHelper>(), parent) {}

AddGroupCubit::AddGroupCubit(AddGroupUseCase& add, UpdateGroupUseCase& update,
                             AgentListUseCase& agents, GetChannelStoresUseCase& stores,
                             AgentGroupUseCase& groups, AccountHelper& account, QObject* parent)
    : Cubit(AddGroupState{}, parent)
    , m_add(add)
    , m_update(update)
    , m_agents(agents)
    , m_stores(stores)
    , m_groups(groups)
    , m_account(account) {}

QString AddGroupCubit::failureText(const QString& message) {
    // Lowered once, so that the comparisons below ignore case; the original message is kept for
    // display.
    const QString lower = message.toLower();
    // These two must match in full, whereas the store code below may stand anywhere in the
    // message.
    if (lower == QStringLiteral("your item already exist") ||
        lower == QStringLiteral("group name already exists"))
        return qtTrId("groups_name_taken");
    if (lower.contains(QStringLiteral("store_not_available"))) {
        // What remains after the code and the colons are removed goes into the text:
        // "store_not_available:Shop A" leaves "Shop A".
        QString names = message;
        names.remove(QStringLiteral("store_not_available")).remove(QLatin1Char(':'));
        return qtTrId("groups_store_taken").arg(names);
    }
    return message;
}

void AddGroupCubit::open(const QVariantMap& group) {
    // A fresh state clears earlier fields, lists and failures. m_unknownName lies outside the
    // state, so a lost add is still remembered when the form is opened again.
    AddGroupState next;
    if (!group.isEmpty()) {
        next.editing = true;
        next.groupId = group.value(QStringLiteral("groupId")).toLongLong();
        next.name = group.value(QStringLiteral("groupName")).toString();
        next.description = group.value(QStringLiteral("description")).toString();
        for (const QVariant& item : group.value(QStringLiteral("groupStores")).toList()) {
            const QVariantMap map = item.toMap();
            ChannelStoreEntity store;
            // A null or absent id stays unset and later gives the key -1; converting it would give
            // 0, which looks like a real id.
            if (!map.value(QStringLiteral("storeId")).isNull())
                store.storeId = map.value(QStringLiteral("storeId")).toLongLong();
            // The channel is set for the sake of the icon that addGroupStoreItem() asks the store
            // for.
            if (!map.value(QStringLiteral("channelId")).isNull())
                store.channelId = map.value(QStringLiteral("channelId")).toLongLong();
            store.storeName = map.value(QStringLiteral("storeName")).toString();
            next.selectedStoreItems.append(addGroupStoreItem(store));
        }
    }
    // Must come before the loads: they copy the current state, and loadGroupAgents() takes the
    // group id from it.
    emitState(std::move(next));
    loadAgents();
    // A new group has no members to preselect, so this load is skipped.
    if (state().editing)
        loadGroupAgents();
    loadStores();
}

// Restarts just the loads that failed; those loaded or still running are left alone, and so is
// what the user sees of them.
void AddGroupCubit::retry() {
    if (state().agentsStatus == DataStatusEnum::failed)
        loadAgents();
    if (state().groupAgentsStatus == DataStatusEnum::failed)
        loadGroupAgents();
    if (state().storesStatus == DataStatusEnum::failed)
        loadStores();
}

// Shows the toast alone. The callers set their own status to failed before, which is what retry()
// looks at.
void AddGroupCubit::failLoad(const QString& message) {
    emitEffect(Effect::toastError(failureText(message)));
}

void AddGroupCubit::loadAgents() {
    // Copying the current state keeps the fields and the statuses of the other loads.
    AddGroupState loading = state();
    loading.agentsStatus = DataStatusEnum::loading;
    emitState(std::move(loading));
    // The page lambda captures this pointer instead of the cubit, so fetching a page does not
    // touch the cubit itself.
    AgentListUseCase* agents = &m_agents;
    request(
        m_agentLane,
        whole_pages::read<UserEntity>(
            pageSize,
            [agents](qint64 page) { return addGroupAgentPage(*agents, page, QString()); }),
        [this](QList<UserEntity> all) {
            // The state is read again when the answer arrives. A copy taken at the start would
            // undo what the other loads have written meanwhile.
            AddGroupState next = state();
            next.agentsStatus = DataStatusEnum::loaded;
            next.agentItems = addGroupAgentItems(all);
            emitState(std::move(next));
            // Emitted after the state, so that a listener already finds the new items there.
            emit agentItemsChanged();
        },
        [this](const RequestFailure& failure) {
            // Just the status changes; agentItems keeps what it held.
            AddGroupState next = state();
            next.agentsStatus = DataStatusEnum::failed;
            emitState(std::move(next));
            failLoad(failure.message);
        });
}

void AddGroupCubit::loadGroupAgents() {
    AddGroupState loading = state();
    loading.groupAgentsStatus = DataStatusEnum::loading;
    emitState(std::move(loading));
    AgentListUseCase* agents = &m_agents;
    // Fixed as text at the start, so all pages of one load ask for the same group.
    const QString groupId = QString::number(state().groupId);
    request(
        m_groupAgentLane,
        whole_pages::read<UserEntity>(
            pageSize,
            [agents, groupId](qint64 page) { return addGroupAgentPage(*agents, page, groupId); }),
        [this](QList<UserEntity> members) {
            AddGroupState next = state();
            next.groupAgentsStatus = DataStatusEnum::loaded;
            // Fills the preselection, not the options; those come from loadAgents(), and the two
            // may finish in either order.
            next.selectedAgentItems = addGroupAgentItems(members);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            AddGroupState next = state();
            next.groupAgentsStatus = DataStatusEnum::failed;
            emitState(std::move(next));
            failLoad(failure.message);
        });
}

void AddGroupCubit::loadStores() {
    AddGroupState loading = state();
    loading.storesStatus = DataStatusEnum::loading;
    emitState(std::move(loading));
    GetChannelStoresUseCase* stores = &m_stores;
    request(
        m_storeLane,
        whole_pages::read<ChannelStoreEntity>(
            pageSize, [stores](qint64 page) { return addGroupStorePage(*stores, page); }),
        [this](QList<ChannelStoreEntity> all) {
            AddGroupState next = state();
            next.storesStatus = DataStatusEnum::loaded;
            // The list is rebuilt from scratch, so a repeated load does not append the stores
            // twice.
            next.storeItems.clear();
            for (const ChannelStoreEntity& store : all)
                next.storeItems.append(addGroupStoreItem(store));
            emitState(std::move(next));
            emit storeItemsChanged();
        },
        [this](const RequestFailure& failure) {
            // As with the agents, a failure changes the status and leaves the items as they were.
            AddGroupState next = state();
            next.storesStatus = DataStatusEnum::failed;
            emitState(std::move(next));
            failLoad(failure.message);
        });
}

QString AddGroupCubit::nameMessage(const QString& text) const {
    if (text.trimmed().isEmpty())
        return qtTrId("validate_required");
    // The length is that of the text as typed, with spaces around it counted, although submit()
    // sends it trimmed. Exactly nameMaxLength characters still pass.
    if (text.size() > nameMaxLength)
        return qtTrId("groups_name_too_long");
    return input_rules::markupMessage(text, kitTexts()).value_or(QString());
}

// Has no length limit, unlike the name.
QString AddGroupCubit::informationMessage(const QString& text) const {
    if (text.isEmpty())
        return qtTrId("validate_required");
    return input_rules::markupMessage(text, kitTexts()).value_or(QString());
}

bool AddGroupCubit::submit(const QString& name, const QString& description,
                           const QVariantList& agentIds, const QVariantList& storeIds) {
    // Refuses without a toast; the reasons for the fields come from the two message methods.
    if (!state().canSave() || !nameMessage(name).isEmpty() ||
        !informationMessage(description).isEmpty())
        return false;
    const std::optional<UserEntity>& self = m_account.user();
    // Roles 1 to 3 may save. A missing user or another role gets a toast, and the state stays as
    // it was.
    if (!self || self->roleId < 1 || self->roleId > 3) {
        emitEffect(Effect::toastError(qtTrId("agents_not_allowed")));
        return false;
    }
    GroupParam param;
    // For an add the id keeps the default of GroupParam.
    if (state().editing)
        param.groupId = state().groupId;
    param.groupName = name.trimmed();
    param.description = description.trimmed();
    for (const QVariant& id : agentIds)
        param.agentIds.append(id.toLongLong());
    for (const QVariant& id : storeIds)
        param.storeIds.append(id.toLongLong());

    AddGroupState saving = state();
    // Set before the request starts, so the form shows the save at once and the message of an
    // earlier failure is gone.
    saving.saveStatus = DataStatusEnum::loading;
    saving.message.clear();
    saving.outcomeUnknown = false;
    emitState(std::move(saving));
    // Taken now because the callbacks run later and must speak of the save that was sent.
    const bool editing = state().editing;
    // Copied before param is moved into the task; the failure callback stores this trimmed name.
    const QString groupName = param.groupName;
    // After a lost add of "Sales", saving "sales" looks for the group first, while "Support" is
    // added directly.
    const bool checkFirst = !editing && !m_unknownName.isEmpty() &&
                            m_unknownName.compare(groupName, Qt::CaseInsensitive) == 0;
    // One branch alone is evaluated, so param is moved once.
    QCoro::Task<bool> work = editing ? updateGroupSave(m_update, std::move(param))
                                     : addGroupOnce(m_add, m_groups, std::move(param), checkFirst);
    request(
        std::move(work),
        [this, editing](bool) {
            // A successful save of either kind forgets the lost add.
            m_unknownName.clear();
            AddGroupState done = state();
            done.saveStatus = DataStatusEnum::loaded;
            emitState(std::move(done));
            emitEffect(Effect::toastSuccess(editing ? qtTrId("groups_changes_saved")
                                                    : qtTrId("groups_added")));
            emitEffect(Effect::other(QStringLiteral("saved")));
        },
        [this, editing, groupName](const RequestFailure& failure) {
            AddGroupState failed = state();
            failed.saveStatus = DataStatusEnum::failed;
            failed.outcomeUnknown = failure.outcomeUnknown;
            // No answer means the group may exist, so the toast informs instead of reporting an
            // error. The status is still failed, which ends the loading state.
            if (failure.outcomeUnknown) {
                // Updates are not remembered, because the look-up serves to prevent a second add.
                if (!editing)
                    m_unknownName = groupName;
                failed.message = failure.message;
                emitState(failed);
                emitEffect(Effect::toastInfo(failed.message));
                return;
            }
            // Adds and updates share the same wording here, including the taken name and the
            // unavailable store.
            failed.message = failureText(failure.message);
            emitState(failed);
            emitEffect(Effect::toastError(failed.message));
        });
    // Says that the save was started, not that it succeeded.
    return true;
}
