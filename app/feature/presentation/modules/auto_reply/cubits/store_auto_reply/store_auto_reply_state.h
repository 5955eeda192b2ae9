#pragma once

#include "feature/domain/entities/store/channel_store_entity.h"
#include "form/auto_reply_choices.h"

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
    Q_PROPERTY(QVariantList choices READ choices)
    Q_PROPERTY(QVariantList filterChoices READ filterChoices)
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
    // The stores as picker items, {key: store id, label: store name}.
    QVariantList choices() const { return auto_reply_choices::stores(stores); }
    // The same led by an item for all stores, for the filters.
    QVariantList filterChoices() const { return auto_reply_choices::withAll(choices()); }

    bool operator==(const StoreAutoReplyState&) const = default;
};
