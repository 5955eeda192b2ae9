#pragma once

#include "core/platform/file_dialogs.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class CrashReporter;
class QNetworkAccessManager;

// An image the user picked: none when nothing was picked or it was too large to keep.
struct PickedImage {
    std::optional<QString> path;
    bool tooLarge = false;
};

// Picking images with a size limit, and saving the chat's pictures and videos to files the
// user chooses. Downloads are plain GETs without the session header, success only for 2xx.
class FileUtils {
public:
    static constexpr qint64 maxImageBytes = 2 * 1024 * 1024;

    FileUtils(FileDialogs& dialogs, QNetworkAccessManager& network, CrashReporter& crashReporter);

    // The picked image, or none when the user picked nothing or it is larger than 2 MB (exactly
    // 2 MB passes, a larger one is marked too large for the screen to say so).
    QCoro::Task<PickedImage> getImage(ImageSource source,
                                      std::optional<int> imageQuality = std::nullopt);
    QCoro::Task<std::optional<QString>> pickImage(ImageSource source, std::optional<int> quality);
    static double getFileSizeInMb(const QString& path);

    // Downloads the picture, then asks where to save it (the given name or the current time in
    // milliseconds, with the extension of the downloaded picture's format). False when the
    // user cancels; nothing is written then.
    // Download and write failures throw.
    QCoro::Task<bool> saveImage(QString url, std::optional<QString> fileName = std::nullopt);
    // The chosen path for "<fileName>.mp4", none when cancelled. Throws only
    // FileDialogUnavailable; other errors go to the crash-report client.
    QCoro::Task<std::optional<QString>> pickVideoSaveLocation(QString fileName);
    // Streams the video into `path`; a failed download leaves the file there as it was.
    QCoro::Task<> downloadVideoToFile(QString url, QString path);

    static QString defaultImageName(const std::optional<QString>& fileName,
                                    const QByteArray& bytes);

private:
    FileDialogs& m_dialogs;
    QNetworkAccessManager& m_network;
    CrashReporter& m_crashReporter;
};
