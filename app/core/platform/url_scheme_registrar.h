#pragma once

#include <QString>
#include <memory>

// Makes the system hand links of a custom scheme to this program, for the current user only.
class UrlSchemeRegistrar {
public:
    virtual ~UrlSchemeRegistrar() = default;

    // Links of `scheme` start `programPath` with the link as its argument. Repeating it is
    // harmless. Throws std::runtime_error when the system's records cannot be written.
    virtual void registerScheme(const QString& scheme, const QString& programPath) = 0;
};

// The current user's registry under Windows; a desktop entry in the user's applications
// folder elsewhere.
std::unique_ptr<UrlSchemeRegistrar> createPlatformSchemeRegistrar();
