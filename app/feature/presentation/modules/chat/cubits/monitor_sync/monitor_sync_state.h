#pragma once

#include "feature/domain/entities/sync/sync_global_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the synchronisation of all stores runs on the server: init, updating (a check runs;
// the entity held until its answer) or updated (after a check or a start by the user).
struct MonitorSyncState {
    Q_GADGET
    QML_VALUE_TYPE(monitorSyncState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool running READ running)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, updating, updated };

    int kind = init;
    SyncGlobalEntity syncGlobal;

    bool running() const { return syncGlobal.status; }

    bool operator==(const MonitorSyncState&) const = default;
};
