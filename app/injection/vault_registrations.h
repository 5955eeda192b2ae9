#pragma once

#include "feature/data/remote/vault_api_service_impl.h"

class ServiceLocator;

// Registers the secret-store side as lazy singletons of `locator`: the secret-store client
// (with `options`), VaultRepository over it, the backend's ApiService and the environment, and
// GetVaultDataUseCase. The backend services must be registered too. A service registered
// already is left as it is.
void registerVaultServices(ServiceLocator& locator, VaultClientOptions options);
// The same with the client options of this installation's deployment settings.
void registerVaultServices(ServiceLocator& locator);
