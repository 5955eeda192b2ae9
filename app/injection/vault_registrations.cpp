/*
 * Wires the secret-store client, the repository over it and its use case into a locator, checking
 * each type on its own so that a caller can supply some of them beforehand. The shorter overload
 * takes the client options from the deployment settings.
 */
#include "injection/vault_registrations.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/repositories/vault_repository_impl.h"
#include "feature/domain/usecases/vault/get_vault_data_use_case.h"
#include "injection/service_locator.h"

void registerVaultServices(ServiceLocator& locator, VaultClientOptions options) {
    if (!locator.isRegistered<VaultApiService>()) {
        // The options are copied into the recipe because it runs on first use, when the parameter
        // no longer exists.
        locator.registerLazySingleton<VaultApiService>(
            [options] { return std::make_unique<VaultApiServiceImpl>(environment(), options); });
    }
    if (!locator.isRegistered<VaultRepository>()) {
        locator.registerLazySingleton<VaultRepository>([&locator] {
            return std::make_unique<VaultRepositoryImpl>(locator.get<VaultApiService>(),
                                                         locator.get<ApiService>(), environment());
        });
    }
    if (!locator.isRegistered<GetVaultDataUseCase>())
        locator.singleton<GetVaultDataUseCase, GetVaultDataUseCase, VaultRepository>();
}

void registerVaultServices(ServiceLocator& locator) {
    VaultClientOptions options;
    options.loopbackHttp = DeploymentSettings::load().secretStoreLoopbackHttp;
    registerVaultServices(locator, options);
}
