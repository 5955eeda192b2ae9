/*
 * Looks up the registered secure store in the service locator.
 */
#include "core/services/local/secure_storage_service.h"

#include "injection/service_locator.h"

SecureStorageService& SecureStorageService::instance() {
    return di().get<SecureStorageService>();
}
