#pragma once

class ServiceLocator;

// Registers RemoteDataSource as a lazy singleton over the locator's ApiService and
// VaultApiService, which must be registered by the time it is first used. A registration in
// place is left as it is.
void registerRemoteDataSource(ServiceLocator& locator);
