/*
 * Lets the user pick images and save pictures and videos to chosen files. The methods that wait
 * are coroutines using the three references held here, so this object and what it refers to must
 * outlive a pending call. saveImage does the whole job in one call, while a video takes two:
 * pickVideoSaveLocation yields a path, and downloadVideoToFile then fills it.
 */
#include "core/utils/file_utils.h"

#include "core/exceptions/download_error.h"
#include "core/services/crash/crash_reporter.h"
#include "core/utils/http_download.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

FileUtils::FileUtils(FileDialogs& dialogs, QNetworkAccessManager& network,
                     CrashReporter& crashReporter)
    : m_dialogs(dialogs)
    , m_network(network)
    , m_crashReporter(crashReporter) {}

QCoro::Task<PickedImage> FileUtils::getImage(ImageSource source, std::optional<int> imageQuality) {
    const std::optional<QString> picked = co_await pickImage(source, imageQuality);
    if (!picked)
        co_return PickedImage{};
    // The limit is 2097152 bytes, and one byte more is refused. The path is dropped then, leaving
    // only the flag.
    if (QFileInfo(*picked).size() > maxImageBytes)
        co_return PickedImage{std::nullopt, true};
    co_return PickedImage{picked, false};
}

QCoro::Task<std::optional<QString>> FileUtils::pickImage(ImageSource source,
                                                         std::optional<int> quality) {
    std::optional<QString> picked = co_await m_dialogs.pickImage(source, quality);
    co_return picked;
}

double FileUtils::getFileSizeInMb(const QString& path) {
    // The cast comes before the divisions to keep the fraction: 1572864 bytes give 1.5.
    return double(QFileInfo(path).size()) / 1024 / 1024;
}

QString FileUtils::defaultImageName(const std::optional<QString>& fileName,
                                    const QByteArray& bytes) {
    const QString name = fileName.value_or(QString::number(QDateTime::currentMSecsSinceEpoch()));
    // A picture keeps the extension of its own format, so that the saved file opens as what
    // it is; bytes of no known picture format keep ".jpg".
    const QMimeType type = QMimeDatabase().mimeTypeForData(bytes);
    const QString suffix =
        type.name().startsWith(QLatin1String("image/")) ? type.preferredSuffix() : QString();
    return name + QLatin1Char('.') + (suffix.isEmpty() ? QStringLiteral("jpg") : suffix);
}

// The strings are taken by value so that they stay valid while the coroutine is suspended.
QCoro::Task<bool> FileUtils::saveImage(QString url, std::optional<QString> fileName) {
    // Awaited calls get locals, not temporaries (GCC 12 mishandles those in coroutines).
    const QUrl address(url);
    // The download precedes the dialog because the bytes decide the suggested extension; on cancel
    // they are discarded.
    const QByteArray bytes = co_await HttpDownload::bytes(m_network, address);
    const QString suggested = defaultImageName(fileName, bytes);
    const std::optional<QString> path =
        co_await m_dialogs.chooseSaveLocation(suggested, SavedFileKind::image);
    if (!path)
        co_return false;
    // QSaveFile replaces the target only in commit, so a failed or short write leaves an existing
    // file untouched.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DownloadError(QStringLiteral("cannot write %1: %2").arg(*path, file.errorString()));
    co_return true;
}

QCoro::Task<std::optional<QString>> FileUtils::pickVideoSaveLocation(QString fileName) {
    const QString suggested = fileName + QStringLiteral(".mp4");
    try {
        std::optional<QString> path =
            co_await m_dialogs.chooseSaveLocation(suggested, SavedFileKind::video);
        co_return path;
    } catch (const FileDialogUnavailable&) {
        // Not a fault: the screen tells the user that no dialog could be shown.
        throw;
    } catch (...) {
        // After the report the method goes on to return none, which the caller sees just like a
        // cancelled dialog.
        m_crashReporter.captureException(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> FileUtils::downloadVideoToFile(QString url, QString path) {
    const QUrl address(url);
    co_await HttpDownload::toFile(m_network, address, path);
}
