#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The conversations whose synchronisation runs, in the order started, and the publication
// time.
struct MonitorSyncBuyerState {
    Q_GADGET
    QML_VALUE_TYPE(monitorSyncBuyerState)
    Q_PROPERTY(QList<qint64> buyerIds MEMBER buyerIds)
public:
    QList<qint64> buyerIds;
    std::optional<qint64> time;

    Q_INVOKABLE bool isSyncing(qint64 buyerId) const { return buyerIds.contains(buyerId); }

    bool operator==(const MonitorSyncBuyerState&) const = default;
};
