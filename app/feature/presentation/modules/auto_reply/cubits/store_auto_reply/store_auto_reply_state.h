#pragma once

#include "feature/domain/entities/store/channel_store_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The stores of one channel (or of all) for a store picker.
struct StoreAutoReplyState {
    Q_GADGET
    QML_VALUE_TYPE(storeAutoReplyState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init, loadingKind, hasDataKind, failedKind };
    Q_ENUM(Kind)

    int kind = init;
    QList<ChannelStoreEntity> stores;
    QString message;

    bool loading() const { return kind == loadingKind; }
    bool hasData() const { return kind == hasDataKind; }
    bool failed() const { return kind == failedKind; }
    int count() const { return int(stores.size()); }

    bool operator==(const StoreAutoReplyState&) const = default;
};
