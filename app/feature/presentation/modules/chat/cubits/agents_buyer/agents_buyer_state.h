/*
 * Holds one snapshot of the agent list for QML, as a value type that is replaced whole on each
 * change. The status decides what the other fields mean, and the boolean properties are derived
 * from it, so they cannot disagree.
 */
#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The seller's agents, read whole for the assignment dialog and the saved-view screens: idle,
// loading, loaded or failed (the text).
struct AgentsBuyerState {
    Q_GADGET
    QML_VALUE_TYPE(agentsBuyerState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant agents READ rowMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    QList<UserEntity> agents;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    // True for an empty list as well: it tells that the read succeeded, not that there are agents.
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    // Converts the list anew on each read.
    QVariant rowMaps() const { return record_values::toVariant(agents); }

    bool operator==(const AgentsBuyerState&) const = default;
};
