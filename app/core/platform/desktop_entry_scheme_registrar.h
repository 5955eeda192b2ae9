#pragma once

#include "core/platform/url_scheme_registrar.h"

#include <QProcessEnvironment>

// Registers a scheme the freedesktop way: a hidden desktop entry whose MimeType names
// "x-scheme-handler/<scheme>", in "$XDG_DATA_HOME/applications" (by default
// "~/.local/share/applications"). An entry that already says the same is left untouched.
class DesktopEntrySchemeRegistrar : public UrlSchemeRegistrar {
public:
    DesktopEntrySchemeRegistrar();
    explicit DesktopEntrySchemeRegistrar(QString applicationsFolder);

    void registerScheme(const QString& scheme, const QString& programPath) override;

    static QString defaultApplicationsFolder(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    static QString entryFileName(const QString& scheme);
    static QString entryText(const QString& scheme, const QString& programPath);
    // The program path as one argument of an Exec line, quoted and escaped as the desktop
    // entry format asks.
    static QString execArgument(const QString& programPath);

    const QString& applicationsFolder() const { return m_applicationsFolder; }

private:
    QString m_applicationsFolder;
};
