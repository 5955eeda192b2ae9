/*
 * Registers factories for the desktop integration, the crash reporter and the file helpers, each
 * only where the locator has none yet. The factories run on first use, and the one for FileUtils
 * then fetches the dialogs and the crash reporter from the same locator, so a fake put in
 * beforehand reaches FileUtils too.
 */
#include "injection/platform_registrations.h"

#include "core/platform/file_dialogs.h"
#include "core/platform/installer_starter.h"
#include "core/platform/url_opener.h"
#include "core/platform/url_scheme_registrar.h"
#include "core/services/crash/reporting_crash_reporter.h"
#include "core/services/http/network_access.h"
#include "core/utils/file_utils.h"
#include "injection/service_locator.h"

namespace {

// The check goes by the interface type: a fake must be registered as UrlOpener, not under its own
// class, to keep the real one out.
template <typename T>
bool unregistered(const ServiceLocator& locator) {
    return !locator.isRegistered<T>();
}

} // namespace

void registerPlatformServices(ServiceLocator& locator) {
    if (unregistered<FileDialogs>(locator))
        locator.registerLazySingleton<FileDialogs>(&createPlatformFileDialogs);
    if (unregistered<UrlOpener>(locator))
        locator.registerLazySingleton<UrlOpener>(&createDesktopUrlOpener);
    if (unregistered<InstallerStarter>(locator))
        locator.registerLazySingleton<InstallerStarter>(&createPlatformInstallerStarter);
    if (unregistered<UrlSchemeRegistrar>(locator))
        locator.registerLazySingleton<UrlSchemeRegistrar>(&createPlatformSchemeRegistrar);
    // Sends reports only when start() is given a DSN; otherwise it only runs the app.
    if (unregistered<CrashReporter>(locator)) {
        locator.registerLazySingleton<CrashReporter>(
            [] { return std::make_unique<ReportingCrashReporter>(sharedNetworkAccessManager()); });
    }
    if (unregistered<FileUtils>(locator)) {
        // The locator is captured by reference and used after this function has returned, so it
        // must still exist when FileUtils is first asked for.
        locator.registerLazySingleton<FileUtils>([&locator] {
            return std::make_unique<FileUtils>(locator.get<FileDialogs>(),
                                               sharedNetworkAccessManager(),
                                               locator.get<CrashReporter>());
        });
    }
}
