#include "injection/data_source_registrations.h"

#include "injection/local_store_registrations.h"
#include "injection/platform_registrations.h"
#include "injection/remote_registrations.h"
#include "injection/vault_registrations.h"

void registerDataSourcesAndServices(ServiceLocator& locator) {
    registerRemoteServices(locator);
    registerLocalStores(locator);
    registerPlatformServices(locator);
    // The secret-store client, its repository and use case: the remote data source needs the
    // client.
    registerVaultServices(locator);
}
