/*
 * Writes the per-user registry keys that make Windows start the program for a link, then checks
 * that they were stored.
 */
#include "core/platform/windows_registry_scheme_registrar.h"

#ifdef Q_OS_WIN

#include <QDir>
#include <QSettings>
#include <stdexcept>

void WindowsRegistrySchemeRegistrar::registerScheme(const QString& scheme,
                                                    const QString& programPath) {
    QSettings key(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\") + scheme,
                  QSettings::NativeFormat);
    // QSettings maps the name "Default" to a key's unnamed default value.
    key.setValue(QStringLiteral("Default"), QStringLiteral("URL:%1 Protocol").arg(scheme));
    // The presence of this value marks the key as a link scheme.
    key.setValue(QStringLiteral("URL Protocol"), QString());
    // Both arguments are filled in one pass, so the inserted %1 survives for Windows to replace
    // with the link.
    key.setValue(QStringLiteral("shell/open/command/Default"),
                 QStringLiteral("\"%1\" \"%2\"")
                     .arg(QDir::toNativeSeparators(programPath), QStringLiteral("%1")));
    // setValue() reports no failure itself; syncing first makes status() cover the writes.
    key.sync();
    if (key.status() != QSettings::NoError)
        throw std::runtime_error("cannot write the scheme to the registry");
}

#endif
