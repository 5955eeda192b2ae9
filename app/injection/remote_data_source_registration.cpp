/*
 * Binds RemoteDataSource to its implementation unless a registration is in place; the two API
 * services are resolved only when it is first made.
 */
#include "injection/remote_data_source_registration.h"

#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"

void registerRemoteDataSource(ServiceLocator& locator) {
    if (!locator.isRegistered<RemoteDataSource>())
        locator.singleton<RemoteDataSource, RemoteDataSourceImpl, ApiService, VaultApiService>();
}
