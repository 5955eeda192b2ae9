#pragma once

#include <QString>
#include <QStringList>
#include <compare>
#include <optional>

// A semantic version: three dot-separated numbers, an optional pre-release part after "-"
// and an optional build part after "+", each a dot-separated list of identifiers.
struct SemVer {
    quint64 major = 0;
    quint64 minor = 0;
    quint64 patch = 0;
    QStringList preRelease;
    QStringList build;

    // None for text that is not such a version (leading zeros, empty identifiers, blanks).
    static std::optional<SemVer> parse(const QString& text);

    // Precedence: numbers, then a pre-release ranks below the same version without one; when
    // all that is equal a build part ranks above none and build parts compare like
    // pre-release parts.
    std::strong_ordering operator<=>(const SemVer& other) const;
    bool operator==(const SemVer& other) const { return (*this <=> other) == 0; }
};

// The desktop installers that the self-update leaves in the user's Downloads folder.
class VersionUtils {
public:
    // The folder below Downloads that holds the installers.
    static QString installerFolderName();

    // Removes the installers once the installed version is at least `latestVersion`: every
    // ".exe" file (any letter case) in the installer folder and its subfolders. The folder is
    // created when it is missing. Links are neither followed nor removed. A file that cannot
    // be deleted is skipped. Throws std::runtime_error for a text that is not a version, no
    // Downloads folder, or a folder that cannot be listed.
    static void deleteWindowsInstallers(const QString& latestVersion,
                                        const QString& installedVersion,
                                        const QString& downloadsFolder);
    // The same with the running program's version and the user's Downloads folder, on a
    // worker thread; an error is logged.
    static void startDeletingWindowsInstallers(const QString& latestVersion);
};
