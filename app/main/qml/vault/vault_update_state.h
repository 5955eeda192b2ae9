#pragma once

#include "feature/domain/entities/vault/vault_action_data.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

enum class VaultUpdateStatus { init, loading, success, failed };

// Where the secret-store refresh stands: nothing yet, a read under way, the last read's result,
// or its failure text. QML reads the status as its position (0 init ... 3 failed).
struct VaultUpdateState {
    Q_GADGET
    QML_VALUE_TYPE(vaultUpdateState)
    Q_PROPERTY(int status READ statusIndex)
    Q_PROPERTY(QString message MEMBER message)

public:
    VaultUpdateStatus status = VaultUpdateStatus::init;
    VaultActionData result;
    QString message;

    int statusIndex() const { return static_cast<int>(status); }

    bool operator==(const VaultUpdateState&) const = default;

    static VaultUpdateState loading() { return {VaultUpdateStatus::loading, {}, {}}; }
    static VaultUpdateState success(VaultActionData result) {
        return {VaultUpdateStatus::success, std::move(result), {}};
    }
    static VaultUpdateState failed(QString message) {
        return {VaultUpdateStatus::failed, {}, std::move(message)};
    }
};
