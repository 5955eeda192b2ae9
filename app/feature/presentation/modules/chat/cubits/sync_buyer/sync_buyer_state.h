#pragma once

#include "feature/domain/entities/sync/sync_buyer_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Synchronising one conversation: init, loading, success or failed (the server's text, or
// none: the screen then shows its own), each with the conversation concerned.
struct SyncBuyerState {
    Q_GADGET
    QML_VALUE_TYPE(syncBuyerState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(SyncBuyerEntity buyer MEMBER buyer)
    Q_PROPERTY(QVariant message READ messageValue)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    SyncBuyerEntity buyer;
    std::optional<QString> message;

    QVariant messageValue() const {
        return message ? QVariant(*message) : QVariant::fromValue(nullptr);
    }

    bool operator==(const SyncBuyerState&) const = default;
};
