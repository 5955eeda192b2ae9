#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Starting the synchronisation of all stores: init, loading, success (the text) or failed
// (the text; none when the server refused without one).
struct SyncGlobalState {
    Q_GADGET
    QML_VALUE_TYPE(syncGlobalState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QVariant message READ messageValue)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    std::optional<QString> message;

    QVariant messageValue() const {
        return message ? QVariant(*message) : QVariant::fromValue(nullptr);
    }

    bool operator==(const SyncGlobalState&) const = default;
};
