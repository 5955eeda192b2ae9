#pragma once

#include "core/constants/enums/data_status_enum.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The group form: the group it opened with (none when adding), every agent and store to
// choose from, the group's own agents and stores, and how the last save went. An edited
// group may be saved only once its agents are in: before, its agent list would be sent empty.
struct AddGroupState {
    Q_GADGET
    QML_VALUE_TYPE(addGroupState)
    Q_PROPERTY(bool editing MEMBER editing)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QVariantList agentItems MEMBER agentItems)
    Q_PROPERTY(QVariantList selectedAgentItems MEMBER selectedAgentItems)
    Q_PROPERTY(QVariantList storeItems MEMBER storeItems)
    Q_PROPERTY(QVariantList selectedStoreItems MEMBER selectedStoreItems)
    Q_PROPERTY(QVariantList selectedStoreKeys READ selectedStoreKeys)
    Q_PROPERTY(bool agentsReady READ agentsReady)
    Q_PROPERTY(bool agentsFailed READ agentsFailed)
    Q_PROPERTY(bool storesLoading READ storesLoading)
    Q_PROPERTY(bool saving READ saving)
    Q_PROPERTY(bool canSave READ canSave)
    Q_PROPERTY(bool outcomeUnknown MEMBER outcomeUnknown)
    Q_PROPERTY(QString message MEMBER message)
public:
    bool editing = false;
    qint64 groupId = -1;
    QString name;
    QString description;
    DataStatusEnum agentsStatus = DataStatusEnum::idle;
    // Every agent and store as the pickers take them: {key: id, entry: name} and
    // {key: id, entry: {name, icon}}.
    QVariantList agentItems;
    DataStatusEnum groupAgentsStatus = DataStatusEnum::idle;
    QVariantList selectedAgentItems;
    DataStatusEnum storesStatus = DataStatusEnum::idle;
    QVariantList storeItems;
    QVariantList selectedStoreItems;
    DataStatusEnum saveStatus = DataStatusEnum::idle;
    // The last save failed without an answer: the group may have been added (`message` says so).
    bool outcomeUnknown = false;
    QString message;

    bool agentsReady() const {
        return agentsStatus == DataStatusEnum::loaded &&
               (!editing || groupAgentsStatus == DataStatusEnum::loaded);
    }
    bool agentsFailed() const {
        return agentsStatus == DataStatusEnum::failed ||
               groupAgentsStatus == DataStatusEnum::failed;
    }
    QVariantList selectedStoreKeys() const {
        QVariantList keys;
        for (const QVariant& item : selectedStoreItems)
            keys.append(item.toMap().value(QStringLiteral("key")));
        return keys;
    }
    bool storesLoading() const { return storesStatus == DataStatusEnum::loading; }
    bool saving() const { return saveStatus == DataStatusEnum::loading; }
    bool canSave() const { return !saving() && (!editing || agentsReady()); }

    bool operator==(const AddGroupState&) const = default;
};
