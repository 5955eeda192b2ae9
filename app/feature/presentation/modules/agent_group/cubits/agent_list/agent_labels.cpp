/*
 * Builds the role and group texts of an agent's row, looking the words up with qtTrId on each
 * call, so nothing is kept from an earlier language.
 */
#include "agent_labels.h"

#include <QCoreApplication>

namespace agent_labels {

QString roleName(qint64 roleId) {
    switch (roleId) {
    case 1:
        return qtTrId("role_super_admin");
    case 2:
        return qtTrId("agents_role_account_admin");
    case 3:
        return qtTrId("role_admin");
    case 4:
        return qtTrId("role_agent");
    default:
        return {};
    }
}

QString groupsLabel(const QList<GroupEntity>& groups) {
    if (groups.isEmpty())
        return {};
    if (groups.size() == 1)
        return groups.first().groupName;
    // The number fills %1 and the translated word %2, so three groups give "3", a space and the
    // word.
    return QStringLiteral("%1 %2").arg(groups.size()).arg(qtTrId("agents_group_word"));
}

QStringList groupNames(const QList<GroupEntity>& groups) {
    QStringList names;
    for (const GroupEntity& group : groups)
        names.append(group.groupName);
    return names;
}

} // namespace agent_labels
