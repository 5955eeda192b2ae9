/*
 * Returns the vault repository's own task unawaited; the repository is held by reference and must
 * outlive it.
 */
#include "feature/domain/usecases/vault/get_vault_data_use_case.h"

#include "feature/domain/repositories/vault_repository.h"

GetVaultDataUseCase::GetVaultDataUseCase(VaultRepository& repository)
    : m_repository(repository) {}

QCoro::Task<VaultActionData> GetVaultDataUseCase::invoke() {
    return m_repository.getVaultData();
}
