/*
 * Binds the data source to its two clients and routes the secret-store read through the shared
 * reply reader, giving VaultResponse the whole body.
 */
#include "feature/data/remote/remote_data_source_impl.h"

#include "feature/data/remote/remote_reply.h"
#include "feature/data/remote/vault_api_service.h"
#include "feature/domain/entities/vault/vault_response.h"

RemoteDataSourceImpl::RemoteDataSourceImpl(ApiService& api, VaultApiService& vault)
    : m_api(api)
    , m_vault(vault) {}

QCoro::Task<VaultResponse> RemoteDataSourceImpl::getVaultData() {
    return remote_reply::read(m_vault.getVaultData(), &remote_reply::whole<VaultResponse>);
}
