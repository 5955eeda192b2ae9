#pragma once

#include "feature/domain/entities/vault/vault_action_data.h"

#include <QCoro/QCoroTask>

// The secret store's say on the backend address.
class VaultRepository {
public:
    virtual ~VaultRepository() = default;

    // Reads the secret record and moves the backend client to the address it names, when that
    // address is usable. Completes with the constant result; passes every read error on.
    virtual QCoro::Task<VaultActionData> getVaultData() = 0;
};
