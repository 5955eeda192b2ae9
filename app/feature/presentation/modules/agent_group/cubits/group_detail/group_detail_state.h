#pragma once

#include "cubits/agent_list/agent_list_state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The agents of one group: the list under the search text, the group's name and agent count
// (lowered by each removal), and whether a removal is under way.
struct GroupDetailState {
    Q_GADGET
    QML_VALUE_TYPE(groupDetailState)
    Q_PROPERTY(AgentListState list MEMBER list)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(int count READ countValue)
    Q_PROPERTY(bool removing MEMBER removing)
public:
    AgentListState list;
    qint64 groupId = -1;
    QString groupName;
    qint64 count = 0;
    bool removing = false;

    int countValue() const { return static_cast<int>(count); }

    bool operator==(const GroupDetailState&) const = default;
};
