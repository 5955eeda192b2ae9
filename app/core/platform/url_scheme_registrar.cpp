/*
 * Picks the registrar at compile time; callers own the result and see only the UrlSchemeRegistrar
 * interface.
 */
#include "core/platform/url_scheme_registrar.h"

#include "core/platform/desktop_entry_scheme_registrar.h"
#include "core/platform/windows_registry_scheme_registrar.h"

std::unique_ptr<UrlSchemeRegistrar> createPlatformSchemeRegistrar() {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsRegistrySchemeRegistrar>();
#else
    return std::make_unique<DesktopEntrySchemeRegistrar>();
#endif
}
