#pragma once

#include "add_agent_state.h"
#include "core/configs/qml/state_holder.h"

#include <QVariantMap>

class AccountHelper;
class AddAgentUseCase;
class AgentListUseCase;
class UpdateAgentUseCase;

// The form that adds an agent or edits one: the rules of its fields, the role options and
// lock, and one save at a time. A save ends in the effect "saved" (payload: "ownAccount",
// true when the signed-in user edited himself, and "groupIds", the groups sent) after a
// success toast, or in the failed state and an error toast. Only roles 1 to 3 may save. An
// add whose answer was lost shows as unknown; saving the same e-mail again first looks for
// the agent in the list and, when the server holds it, counts as saved without a second add.
class AddAgentCubit : public PELNARI_CUBIT(AddAgentState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AddAgentCubit, AddAgentState)
public:
    static constexpr int emailMaxLength = 50;

    explicit AddAgentCubit(QObject* parent = nullptr);
    AddAgentCubit(AddAgentUseCase& add, UpdateAgentUseCase& update, AgentListUseCase& agents,
                  AccountHelper& account, QObject* parent = nullptr);

    // The agent to edit as its row gives it (userId, email, name, roleId, usersGroups); an
    // empty map adds a new agent.
    Q_INVOKABLE void open(const QVariantMap& agent);

    // The message under each field, empty when the text may be sent.
    Q_INVOKABLE QString emailMessage(const QString& text) const;
    Q_INVOKABLE QString nameMessage(const QString& text) const;
    // {key, label} in menu order: Admin and Agent, or Super Admin alone for a Super Admin.
    Q_INVOKABLE QVariantList roleOptions() const;

    // Sends the form when its fields pass; false when they do not (nothing sent). In edit mode
    // the e-mail address is the one the form opened with.
    Q_INVOKABLE bool submit(const QString& email, const QString& name, const QString& roleKey,
                            const QVariantList& groupIds);

private:
    AddAgentUseCase& m_add;
    UpdateAgentUseCase& m_update;
    AgentListUseCase& m_agents;
    AccountHelper& m_account;
    // The e-mail of an add whose answer was lost.
    QString m_unknownEmail;
};
