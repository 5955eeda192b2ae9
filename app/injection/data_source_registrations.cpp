#include "injection/data_source_registrations.h"

#include "injection/local_store_registrations.h"
#include "injection/platform_registrations.h"
#include "injection/remote_registrations.h"

void registerDataSourcesAndServices(ServiceLocator& locator) {
    registerRemoteServices(locator);
    registerLocalStores(locator);
    registerPlatformServices(locator);
}
