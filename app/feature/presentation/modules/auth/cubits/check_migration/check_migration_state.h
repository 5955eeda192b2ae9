#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One check of the account's migration: init, loading, has-data with the migrated flag, or
// failed with a text and, for a backend error, the reply's status.
struct CheckMigrationState {
    Q_GADGET
    QML_VALUE_TYPE(checkMigrationState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool migrated MEMBER migrated)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init = 0, loading_ = 1, hasData = 2, failed = 3 };

    int kind = init;
    bool migrated = false;
    QString message;
    std::optional<int> statusCode;

    static CheckMigrationState of(int kind) {
        CheckMigrationState state;
        state.kind = kind;
        return state;
    }
    bool operator==(const CheckMigrationState&) const = default;
};
