/*
 * Parses and orders semantic versions, and uses that order to decide whether downloaded installers
 * may be deleted. The clean-up compares the installed version with the latest one, finds or
 * creates the installer folder and walks it recursively. Errors that end it are thrown as
 * exceptions; the background variant catches them on its worker thread and logs them, so its
 * caller learns nothing of the outcome.
 */
#include "core/utils/version_utils.h"

#include "core/services/package_version.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThreadPool>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcInstallers, "pelnari.installers")

namespace {

// Only ASCII digits count, and an empty identifier is not numeric.
bool semverIsNumeric(const QString& identifier) {
    for (const QChar c : identifier)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !identifier.isEmpty();
}

// Numeric identifiers by value (without converting, so any length works), numeric below
// alphanumeric, alphanumeric ones by their ASCII text.
std::strong_ordering semverCompareIdentifier(const QString& a, const QString& b) {
    const bool aNumeric = semverIsNumeric(a);
    const bool bNumeric = semverIsNumeric(b);
    if (aNumeric && bNumeric) {
        // Without leading zeros the longer number is the greater, so "10" ranks above "9" although
        // its text sorts first. Numbers of equal length fall through to the text comparison, which
        // then agrees with their value.
        if (a.size() != b.size())
            return a.size() <=> b.size();
    } else if (aNumeric != bNumeric) {
        return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const int order = a.compare(b, Qt::CaseSensitive);
    return order < 0 ? std::strong_ordering::less
                     : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::strong_ordering semverCompareLists(const QStringList& a, const QStringList& b) {
    const qsizetype shared = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i)
        if (const auto order = semverCompareIdentifier(a[i], b[i]); order != 0)
            return order;
    // When all shared identifiers are equal the longer list wins: "alpha" ranks below "alpha.1".
    return a.size() <=> b.size();
}

// Calls itself for each subfolder. An unreadable one throws through all levels and ends the walk;
// what was deleted before that stays deleted.
void deleteInstallersBelow(const QString& folder) {
    QDir dir(folder);
    if (!dir.isReadable())
        throw std::runtime_error("cannot list the installer folder");
    // Hidden and system entries are left out unless asked for. Without NoDotAndDotDot the walk
    // would enter the folder itself and its parent.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link may lead out of the folder: it is neither followed nor removed.
        if (entry.isSymLink() || entry.isJunction())
            continue;
        if (entry.isDir()) {
            deleteInstallersBelow(entry.absoluteFilePath());
        } else if (entry.isFile() &&
                   entry.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0) {
            // A file that cannot be removed, for instance one in use, does not stop the others
            // from being deleted.
            if (!QFile::remove(entry.absoluteFilePath()))
                qCWarning(lcInstallers) << "an old installer could not be deleted";
        }
    }
}

} // namespace

std::optional<SemVer> SemVer::parse(const QString& text) {
    // "\z", not "$": that would also end before a final line feed.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*))"
        R"((?:-((?:0|[1-9]\d*|\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\.(?:0|[1-9]\d*|\d*[a-zA-Z-][0-9a-zA-Z-]*))*))?)"
        R"((?:\+([0-9a-zA-Z-]+(?:\.[0-9a-zA-Z-]+)*))?\z)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    SemVer version;
    bool ok[3] = {false, false, false};
    version.major = match.captured(1).toULongLong(&ok[0]);
    version.minor = match.captured(2).toULongLong(&ok[1]);
    version.patch = match.captured(3).toULongLong(&ok[2]);
    // The pattern allows any number of digits, so a number too large for 64 bits is caught here
    // and gives none.
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    // The lists stay empty when their part is absent; the comparison relies on that to tell a
    // release from a pre-release.
    if (match.hasCaptured(4) && !match.captured(4).isEmpty())
        version.preRelease = match.captured(4).split(QLatin1Char('.'));
    if (match.hasCaptured(5) && !match.captured(5).isEmpty())
        version.build = match.captured(5).split(QLatin1Char('.'));
    return version;
}

std::strong_ordering SemVer::operator<=>(const SemVer& other) const {
    if (const auto order = major <=> other.major; order != 0)
        return order;
    if (const auto order = minor <=> other.minor; order != 0)
        return order;
    if (const auto order = patch <=> other.patch; order != 0)
        return order;
    // Must come before the list comparison, which would rank an empty list lowest. Here the empty
    // one wins: 1.2.0-beta is below 1.2.0.
    if (preRelease.isEmpty() != other.preRelease.isEmpty())
        return preRelease.isEmpty() ? std::strong_ordering::greater : std::strong_ordering::less;
    if (const auto order = semverCompareLists(preRelease, other.preRelease); order != 0)
        return order;
    // The other way round than for pre-releases: 1.2.0 is below 1.2.0+1.
    if (build.isEmpty() != other.build.isEmpty())
        return build.isEmpty() ? std::strong_ordering::less : std::strong_ordering::greater;
    return semverCompareLists(build, other.build);
}

QString VersionUtils::installerFolderName() {
    return QStringLiteral("Pelnari Chat");
}

void VersionUtils::deleteWindowsInstallers(const QString& latestVersion,
                                           const QString& installedVersion,
                                           const QString& downloadsFolder) {
    const std::optional<SemVer> installed = SemVer::parse(installedVersion);
    const std::optional<SemVer> latest = SemVer::parse(latestVersion);
    if (!installed || !latest)
        throw std::runtime_error("not a semantic version");
    // Installed 1.4.0-rc.1 is below latest 1.4.0, so the installers stay; 1.4.0 or 1.4.0+2 goes on
    // to the clean-up.
    if (*installed < *latest)
        return;
    // An empty path would make QDir mean the current directory, and the deletion would run below
    // that instead.
    if (downloadsFolder.isEmpty())
        throw std::runtime_error("Downloads directory not found");
    const QString folder = QDir(downloadsFolder).filePath(installerFolderName());
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        throw std::runtime_error("cannot create the installer folder");
    deleteInstallersBelow(folder);
}

void VersionUtils::startDeletingWindowsInstallers(const QString& latestVersion) {
    // Version and folder are looked up on the calling thread and captured by value, so the worker
    // needs nothing that may be gone when it runs.
    const QString installed = PackageVersion::instance().version();
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QThreadPool::globalInstance()->start([latestVersion, installed, downloads] {
        // An exception must not leave a thread pool task, as it would end the program.
        try {
            deleteWindowsInstallers(latestVersion, installed, downloads);
        } catch (const std::exception& error) {
            qCWarning(lcInstallers).noquote() << "installer clean-up ended:" << error.what();
        }
    });
}
