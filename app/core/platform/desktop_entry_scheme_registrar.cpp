/*
 * Writes the desktop entry that ties a URL scheme to a program. registerScheme builds the whole
 * text with entryText, compares it with the file on disk and replaces the file only when they
 * differ. entryText relies on execArgument to make the program path survive two layers of parsing,
 * the string value and then the Exec line. Failures to create the folder or write the file are
 * thrown as std::runtime_error.
 */
#include "core/platform/desktop_entry_scheme_registrar.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

DesktopEntrySchemeRegistrar::DesktopEntrySchemeRegistrar()
    : DesktopEntrySchemeRegistrar(defaultApplicationsFolder()) {}

DesktopEntrySchemeRegistrar::DesktopEntrySchemeRegistrar(QString applicationsFolder)
    : m_applicationsFolder(std::move(applicationsFolder)) {}

QString
DesktopEntrySchemeRegistrar::defaultApplicationsFolder(const QProcessEnvironment& environment) {
    // The base directory specification ignores a relative XDG_DATA_HOME.
    QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        // The home folder Qt reports is used only when HOME is absent from the given environment.
        const QString home = environment.value(QStringLiteral("HOME"), QDir::homePath());
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome + QStringLiteral("/applications"));
}

// One file per scheme: "pnchat" gives "pelnari-chat-pnchat-handler.desktop", so registering a
// scheme again replaces its earlier entry.
QString DesktopEntrySchemeRegistrar::entryFileName(const QString& scheme) {
    return QStringLiteral("pelnari-chat-%1-handler.desktop").arg(scheme);
}

QString DesktopEntrySchemeRegistrar::execArgument(const QString& programPath) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = programPath;
    // A path with none of the reserved characters stays unquoted.
    const bool quote = std::any_of(argument.cbegin(), argument.cend(),
                                   [](QChar c) { return reserved.contains(c); });
    if (quote) {
        QString quoted;
        for (QChar c : std::as_const(argument)) {
            // These four keep a special meaning inside double quotes, so each gets a backslash.
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        argument = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // Then the escapes of every string value, and "%" which field codes claim.
    argument.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // Backslashes are doubled after quoting so that the ones added there are doubled too: /opt/a$b
    // becomes "/opt/a\$b" and then "/opt/a\\$b". A percent sign is doubled so that it is not read
    // as a field code.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return argument;
}

QString DesktopEntrySchemeRegistrar::entryText(const QString& scheme, const QString& programPath) {
    // Both values go into one arg call, which substitutes in a single pass, so a "%2" inside the
    // path is not taken for a placeholder. "%u" has no digit and stays for the launcher to fill
    // with the link.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Pelnari Chat\n"
                          "Exec=%1 %u\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "MimeType=x-scheme-handler/%2;\n")
        .arg(execArgument(programPath), scheme);
}

void DesktopEntrySchemeRegistrar::registerScheme(const QString& scheme,
                                                 const QString& programPath) {
    const QByteArray text = entryText(scheme, programPath).toUtf8();
    const QString path = m_applicationsFolder + QLatin1Char('/') + entryFileName(scheme);
    QFile existing(path);
    // A missing or unreadable file falls through to the write.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return;
    existing.close();
    if (!QDir().mkpath(m_applicationsFolder))
        throw std::runtime_error(
            QStringLiteral("cannot create %1").arg(m_applicationsFolder).toStdString());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
