#pragma once

#include "feature/domain/entities/vault/vault_action_data.h"

#include <QCoro/QCoroTask>

class VaultRepository;

// Asks the secret store for the backend address and applies it (start-up and the refresh).
class GetVaultDataUseCase {
public:
    explicit GetVaultDataUseCase(VaultRepository& repository);

    QCoro::Task<VaultActionData> invoke();

private:
    VaultRepository& m_repository;
};
