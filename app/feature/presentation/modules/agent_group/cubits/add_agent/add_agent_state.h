#pragma once

#include "core/constants/enums/data_status_enum.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The agent form: the agent it opened with (none when adding), what it presets, whether the
// role may be changed, and how the last save went.
struct AddAgentState {
    Q_GADGET
    QML_VALUE_TYPE(addAgentState)
    Q_PROPERTY(bool editing MEMBER editing)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString roleKey READ roleKey)
    Q_PROPERTY(bool roleLocked MEMBER roleLocked)
    Q_PROPERTY(QVariantList groupItems MEMBER groupItems)
    Q_PROPERTY(bool saving READ saving)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool outcomeUnknown MEMBER outcomeUnknown)
    Q_PROPERTY(QString message MEMBER message)
public:
    bool editing = false;
    qint64 userId = -1;
    QString email;
    QString name;
    // 4 (Agent) for a new agent.
    qint64 roleId = 4;
    bool roleLocked = false;
    QList<qint64> groupIds;
    // The preselected groups as the multi-select takes them: {key: id, entry: name}.
    QVariantList groupItems;
    DataStatusEnum status = DataStatusEnum::idle;
    // The last save failed without an answer: the agent may have been added (`message` says so).
    bool outcomeUnknown = false;
    QString message;

    QString roleKey() const { return QString::number(roleId); }
    bool saving() const { return status == DataStatusEnum::loading; }
    bool failed() const { return status == DataStatusEnum::failed; }

    bool operator==(const AddAgentState&) const = default;
};
