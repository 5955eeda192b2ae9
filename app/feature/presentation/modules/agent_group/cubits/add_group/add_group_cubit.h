#pragma once

#include "add_group_state.h"
#include "core/configs/qml/state_holder.h"

#include <QVariantMap>

class AccountHelper;
class AddGroupUseCase;
class AgentGroupUseCase;
class AgentListUseCase;
class GetChannelStoresUseCase;
class UpdateGroupUseCase;

// The form that adds or edits an agent group: every agent and store (read whole), the edited
// group's own agents, the rules of the name and information fields, and one save at a time.
// A save ends in the effect "saved" after a success toast, or in the failed state and an
// error toast; loads that fail say so the same way and can be tried again. Only roles 1 to 3
// may save. An add whose answer was lost shows as unknown; saving the same name again first
// looks for the group in the list and, when the server holds it, counts as saved without a
// second add.
class AddGroupCubit : public PELNARI_CUBIT(AddGroupState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AddGroupCubit, AddGroupState)
    // The pickers' options, announced only when they change: an open list is not rebuilt by
    // the holder's other changes.
    Q_PROPERTY(QVariantList agentItems READ agentItems NOTIFY agentItemsChanged)
    Q_PROPERTY(QVariantList storeItems READ storeItems NOTIFY storeItemsChanged)
public:
    static constexpr qint64 pageSize = 100;
    static constexpr int nameMaxLength = 15;

    explicit AddGroupCubit(QObject* parent = nullptr);
    AddGroupCubit(AddGroupUseCase& add, UpdateGroupUseCase& update, AgentListUseCase& agents,
                  GetChannelStoresUseCase& stores, AgentGroupUseCase& groups,
                  AccountHelper& account, QObject* parent = nullptr);

    // The group to edit as its row gives it (groupId, groupName, description, groupStores);
    // an empty map adds a group. Starts the loads.
    Q_INVOKABLE void open(const QVariantMap& group);
    // Loads again what failed.
    Q_INVOKABLE void retry();

    Q_INVOKABLE QString nameMessage(const QString& text) const;
    Q_INVOKABLE QString informationMessage(const QString& text) const;
    // Sends the form when its fields pass and, for an edited group, its agents are in; false
    // when nothing was sent.
    Q_INVOKABLE bool submit(const QString& name, const QString& description,
                            const QVariantList& agentIds, const QVariantList& storeIds);

    // A failure's text as the form shows it: a taken name and stores used by other groups in
    // our words, anything else as it came.
    static QString failureText(const QString& message);

    QVariantList agentItems() const { return state().agentItems; }
    QVariantList storeItems() const { return state().storeItems; }

signals:
    void agentItemsChanged();
    void storeItemsChanged();

private:
    void loadAgents();
    void loadGroupAgents();
    void loadStores();
    void failLoad(const QString& message);

    AddGroupUseCase& m_add;
    UpdateGroupUseCase& m_update;
    AgentListUseCase& m_agents;
    GetChannelStoresUseCase& m_stores;
    AgentGroupUseCase& m_groups;
    AccountHelper& m_account;
    // The name of an add whose answer was lost.
    QString m_unknownName;
    RequestLane m_agentLane;
    RequestLane m_groupAgentLane;
    RequestLane m_storeLane;
};
