#pragma once

#include "feature/domain/entities/group/group_entity.h"

#include <QList>
#include <QString>
#include <QStringList>

// The texts of an agent's row, in the current language.
namespace agent_labels {

// 1 Super Admin, 2 Account Admin, 3 Admin, 4 Agent; empty for any other role.
QString roleName(qint64 roleId);
// No group: empty; one: its name; more: their number and the word for groups.
QString groupsLabel(const QList<GroupEntity>& groups);
QStringList groupNames(const QList<GroupEntity>& groups);

} // namespace agent_labels
