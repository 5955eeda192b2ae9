#include "core/services/update/installer_download.h"

#include "core/exceptions/download_error.h"
#include "core/services/update/semantic_version.h"
#include "core/utils/http_download.h"
#include "core/utils/loopback_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGui/private/qzipreader_p.h>
#include <array>

namespace installer_download {

namespace {

// The entry's name as a relative path inside the folder, or none when it would leave it.
std::optional<QString> installerEntryPath(const QString& name) {
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) ||
        (path.size() >= 2 && path.at(1) == QLatin1Char(':')))
        return std::nullopt;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    for (const QString& part : parts)
        if (part == QLatin1String("..") || part.contains(QLatin1Char(':')))
            return std::nullopt;
    // No control characters: Windows takes none in a name, and a NUL would cut the name short,
    // so another file than the one listed would be written.
    for (const QChar c : path)
        if (c.unicode() < 0x20)
            return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

quint32 installerLe(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// What the entries may unpack to together. The zip reader sets aside each entry's stated size
// before reading it, so an archive that states more is refused before anything is read; so is
// an entry that states more than its packed bytes can hold (deflate packs at most 1032 to 1).
constexpr qint64 installerUnpackedBytes = qint64(1) << 30;
constexpr qint64 installerMostPacking = 1032;

// The zip format's CRC-32.
quint32 installerCrc32(const QByteArray& bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> out{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            out[i] = crc;
        }
        return out;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

// The entry names exactly as the archive's central directory holds them: the zip reader
// tidies names ("../a" becomes "a"), and a name that needed tidying is refused here. So are
// sizes the file cannot hold or the folder should not take.
QStringList installerRawNames(const QString& zipFile) {
    QFile file(zipFile);
    if (!file.open(QIODevice::ReadOnly))
        throw DownloadError(QStringLiteral("the installer archive cannot be read"));
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 22 + 0xFFFF);
    file.seek(size - tail);
    const QByteArray end = file.read(tail);
    const qsizetype record = end.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (record < 0 || record + 22 > end.size())
        throw DownloadError(QStringLiteral("the installer archive cannot be read"));
    const quint32 count = installerLe(end, record + 10, 2);
    const quint32 directorySize = installerLe(end, record + 12, 4);
    const quint32 directoryOffset = installerLe(end, record + 16, 4);
    if (qint64(directoryOffset) + directorySize > size || !file.seek(directoryOffset))
        throw DownloadError(QStringLiteral("the installer archive cannot be read"));
    const QByteArray directory = file.read(directorySize);
    QStringList names;
    qsizetype at = 0;
    qint64 unpacked = 0;
    for (quint32 n = 0; n < count; ++n) {
        if (at + 46 > directory.size() || installerLe(directory, at, 4) != 0x02014b50)
            throw DownloadError(QStringLiteral("the installer archive cannot be read"));
        const quint32 packedSize = installerLe(directory, at + 20, 4);
        const quint32 unpackedSize = installerLe(directory, at + 24, 4);
        unpacked += unpackedSize;
        if (packedSize > size || qint64(installerLe(directory, at + 42, 4)) + packedSize > size ||
            unpackedSize > packedSize * installerMostPacking)
            throw DownloadError(QStringLiteral("the installer archive cannot be read"));
        if (unpacked > installerUnpackedBytes)
            throw DownloadError(QStringLiteral("the installer archive unpacks to too much"));
        const quint32 nameLength = installerLe(directory, at + 28, 2);
        const quint32 extraLength = installerLe(directory, at + 30, 2);
        const quint32 commentLength = installerLe(directory, at + 32, 2);
        if (at + 46 + nameLength > directory.size())
            throw DownloadError(QStringLiteral("the installer archive cannot be read"));
        names.append(QString::fromUtf8(directory.mid(at + 46, nameLength)));
        at += 46 + nameLength + extraLength + commentLength;
    }
    return names;
}

bool installerIsProgram(const QString& path) {
    return path.endsWith(QLatin1String("exe"), Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> extension(const QUrl& address) {
    const QString name = address.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return std::nullopt;
    const QString suffix = name.mid(dot + 1).toLower();
    if (suffix == QLatin1String("exe") || suffix == QLatin1String("zip"))
        return suffix;
    return std::nullopt;
}

bool addressAllowed(const QUrl& address, bool loopbackHttp) {
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == QLatin1String("https"))
        return true;
    return loopbackHttp && address.scheme() == QLatin1String("http") &&
           isLoopbackHost(address.host());
}

QCoro::Task<Result> fetch(QNetworkAccessManager& network, Request request) {
    if (!addressAllowed(request.address, request.loopbackHttp))
        throw DownloadError(QStringLiteral("installer address refused: %1")
                                .arg(HttpDownload::shown(request.address)));
    const std::optional<QString> suffix = extension(request.address);
    if (!suffix)
        throw DownloadError(QStringLiteral("installer is neither exe nor zip: %1")
                                .arg(HttpDownload::shown(request.address)));
    // The version becomes part of a file name: only a semantic version may.
    if (!SemanticVersion::parse(request.version))
        throw DownloadError(QStringLiteral("no readable version for the installer"));
    if (request.downloadsFolder.isEmpty())
        throw DownloadError(QStringLiteral("the system names no Downloads folder"));
    // A fresh home has none yet.
    if (!QDir().mkpath(request.downloadsFolder))
        throw DownloadError(
            QStringLiteral("cannot create the Downloads folder %1").arg(request.downloadsFolder));

    const QDir downloads(request.downloadsFolder);
    const QString file = downloads.filePath(request.appName + QLatin1Char('-') + request.version +
                                            QLatin1Char('.') + *suffix);
    co_await HttpDownload::toFile(network, request.address, file);
    Result result{file, file};
    if (*suffix == QLatin1String("zip")) {
        const QStringList written = unpack(file, downloads.filePath(request.appName));
        const auto program = std::find_if(written.begin(), written.end(), installerIsProgram);
        if (program == written.end())
            throw DownloadError(QStringLiteral("the installer archive holds no program"));
        result.program = *program;
    }
    co_return result;
}

QStringList unpack(const QString& zipFile, const QString& folder) {
    const QStringList rawNames = installerRawNames(zipFile);
    for (const QString& name : rawNames)
        if (!installerEntryPath(name))
            throw DownloadError(
                QStringLiteral("the installer archive reaches outside its folder: %1").arg(name));
    QZipReader zip(zipFile);
    if (!zip.isReadable() || zip.status() != QZipReader::NoError)
        throw DownloadError(QStringLiteral("the installer archive cannot be read"));
    const QList<QZipReader::FileInfo> entries = zip.fileInfoList();
    if (entries.size() != rawNames.size())
        throw DownloadError(QStringLiteral("the installer archive cannot be read"));
    QList<std::pair<QZipReader::FileInfo, QString>> planned;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QZipReader::FileInfo entry = entries[i];
        // The reader takes folders from their attributes only; a name ending in "/" is one too.
        if (rawNames[i].endsWith(QLatin1Char('/')) || rawNames[i].endsWith(QLatin1Char('\\')))
            entry.isDir = true;
        const std::optional<QString> path = installerEntryPath(entry.filePath);
        if (!path || entry.isSymLink)
            throw DownloadError(
                QStringLiteral("the installer archive reaches outside its folder: %1")
                    .arg(entry.filePath));
        planned.append({entry, *path});
    }
    QDir target(folder);
    if (!target.mkpath(QStringLiteral(".")))
        throw DownloadError(QStringLiteral("cannot create %1").arg(folder));
    // Links already lying in the folder (from an earlier archive or anyone else) are not
    // followed out of it either.
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    const auto staysInside = [&root](const QString& existing) {
        const QFileInfo info(existing);
        return !info.isSymLink() && (info.canonicalFilePath() + QLatin1Char('/')).startsWith(root);
    };
    QStringList written;
    for (const auto& [entry, path] : std::as_const(planned)) {
        const QString destination = target.filePath(path);
        const QString parent = entry.isDir ? destination : QFileInfo(destination).path();
        if (!target.mkpath(entry.isDir ? path : QFileInfo(path).path()))
            throw DownloadError(QStringLiteral("cannot create %1").arg(destination));
        if (!staysInside(parent) || (QFileInfo(destination).isSymLink()))
            throw DownloadError(
                QStringLiteral("the installer folder reaches outside itself: %1").arg(destination));
        if (entry.isDir)
            continue;
        // The reader hands out a damaged entry as bytes of its stated size all the same.
        const QByteArray data = zip.fileData(entry.filePath);
        if (data.size() != entry.size || installerCrc32(data) != entry.crc)
            throw DownloadError(
                QStringLiteral("the installer archive is damaged: %1").arg(entry.filePath));
        QFile out(destination);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) < 0)
            throw DownloadError(QStringLiteral("cannot write %1").arg(destination));
        written.append(destination);
    }
    return written;
}

} // namespace installer_download
