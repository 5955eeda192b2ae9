/*
 * Registers the default platform on the first call if none is there; it is built only when the
 * locator first needs it.
 */
#include "camera/camera_platform_provider.h"

#include "core/platform/media_camera_platform.h"
#include "core/platform/media_library.h"
#include "injection/service_locator.h"

CameraPlatform& sharedCameraPlatform() {
    if (!di().isRegistered<CameraPlatform>())
        di().registerLazySingleton<CameraPlatform>(
            [] { return std::make_unique<MediaCameraPlatform>(MediaLibrary::shared()); });
    return di().get<CameraPlatform>();
}
