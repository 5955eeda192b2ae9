#pragma once

#include "core/platform/url_scheme_registrar.h"

#ifdef Q_OS_WIN

// Registers a scheme under HKEY_CURRENT_USER\Software\Classes, so no administrator rights are
// needed and other users are not affected.
class WindowsRegistrySchemeRegistrar : public UrlSchemeRegistrar {
public:
    void registerScheme(const QString& scheme, const QString& programPath) override;
};

#endif
