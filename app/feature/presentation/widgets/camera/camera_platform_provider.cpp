#include "camera/camera_platform_provider.h"

#include "camera/qt_camera_platform.h"
#include "injection/service_locator.h"

CameraPlatform& sharedCameraPlatform() {
    // Registered here rather than in injection/: the Qt Multimedia half lives with the kit.
    if (!di().isRegistered<CameraPlatform>())
        di().registerLazySingleton<CameraPlatform>(
            [] { return std::make_unique<QtCameraPlatform>(); });
    return di().get<CameraPlatform>();
}
