#pragma once

#include "core/constants/enum_constans.h"
#include "cubits/agents_buyer/agents_buyer_state.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/groups_buyer/groups_buyer_state.h"
#include "cubits/set_assign/set_assign_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AccountHelper;
class QJSEngine;
class QQmlEngine;

// What the assign dialog holds: the choice and the picked ids as the pickers' keys (decimal
// text); none where nothing is picked.
struct AssignSelection {
    std::optional<AssignChatEnum> choice;
    std::optional<QString> groupId;
    std::optional<QString> agentId;
    bool operator==(const AssignSelection&) const = default;
};

// The ids the save sends; none is sent as null.
struct AssignBody {
    std::optional<qint64> agentId;
    std::optional<qint64> groupId;
    std::optional<qint64> tag;
    bool operator==(const AssignBody&) const = default;
};

namespace assign_choice {

// The conversation's assignment as the dialog opens on it. An id of 0 picks nothing, yet its
// presence still decides the choice.
AssignSelection opening(std::optional<qint64> agentId, std::optional<qint64> groupId,
                        std::optional<qint64> userId);
// The selection after the user chose `choice` (again or anew).
AssignSelection choose(const AssignSelection& current, AssignChatEnum choice,
                       std::optional<qint64> userId);
// What Save sends, or none when the user must choose first: without a choice, or without a
// real id for the chosen kind. A tag that is not a real id is sent as none.
std::optional<AssignBody> body(const AssignSelection& selection, std::optional<qint64> tag);

} // namespace assign_choice

// The assign dialog's rules for QML: ids cross as numbers, -1 or null for none; choices as
// `Choice` values; keys as text.
class AssignChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // AssignChatEnum's values, and none.
    enum Choice { NoChoice = -1, Me, Group, Agent };
    Q_ENUM(Choice)

    static AssignChoice* create(QQmlEngine*, QJSEngine*);
    explicit AssignChoice(AccountHelper& account, QObject* parent = nullptr);

    // {choice, groupId, agentId}: the selection the dialog opens on.
    Q_INVOKABLE QVariantMap opening(const QVariant& agentId, const QVariant& groupId) const;
    // The selection once `choice` is chosen; `selection` as `opening` gives it.
    Q_INVOKABLE QVariantMap choose(const QVariantMap& selection, int choice) const;
    // {ok, agentId, groupId, tag}: what Save sends (null for none); ok false when the user
    // must choose first.
    Q_INVOKABLE QVariant body(const QVariantMap& selection, const QVariant& tag) const;

    // The pickers' entries, {key, label} in the delivered order; empty until loaded.
    Q_INVOKABLE QVariantList agentItems(const AgentsBuyerState& state) const;
    Q_INVOKABLE QVariantList groupItems(const GroupsBuyerState& state) const;

    // A successful save written into the conversation's row, from the reply's agent and group:
    // into `buyers`, or without one into the nearest BuyersCubit above `from`.
    Q_INVOKABLE void applySaved(QObject* from, BuyersCubit* buyers,
                                const SetAssignState& state) const;

    static AssignSelection selectionOf(const QVariantMap& map);
    static QVariantMap mapOf(const AssignSelection& selection);

private:
    std::optional<qint64> userId() const;

    AccountHelper& m_account;
};
