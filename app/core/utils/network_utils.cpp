/*
 * Downloads an image through HttpDownload::fetch and stores it in a temporary file whose path is
 * the result. Status and type are checked before the file is created, so a refused reply leaves
 * nothing on disk.
 */
#include "core/utils/network_utils.h"

#include "core/exceptions/download_error.h"
#include "core/utils/http_download.h"

#include <QDir>
#include <QMimeDatabase>
#include <QTemporaryFile>

namespace NetworkUtils {

namespace {

// "image/png" gives "png"; a type unknown to the MIME database has no suffix and gives "img".
QString imageSuffix(const QByteArray& mimeType) {
    const QString suffix =
        QMimeDatabase().mimeTypeForName(QString::fromLatin1(mimeType)).preferredSuffix();
    return suffix.isEmpty() ? QStringLiteral("img") : suffix;
}

QString writeTemporary(const QByteArray& body, const QByteArray& mimeType) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pelnari_image_XXXXXX.") +
                        imageSuffix(mimeType));
    // The file must survive this object, so from here on it stays until someone removes it.
    file.setAutoRemove(false);
    // Writes are buffered, so a full disk may show only at flush.
    if (!file.open() || file.write(body) != body.size() || !file.flush()) {
        file.remove();
        throw DownloadError(
            QStringLiteral("cannot write a temporary file: %1").arg(file.errorString()));
    }
    return file.fileName();
}

} // namespace

QCoro::Task<QString> urlToFile(QNetworkAccessManager& network, QString url) {
    const QUrl address(url);
    const HttpDownload::Reply reply = co_await HttpDownload::fetch(network, address);
    // fetch returns replies of any status, so error pages have to be turned away here.
    if (reply.status != 200)
        throw DownloadError(QStringLiteral("GET %1 answered %2, not an image")
                                .arg(HttpDownload::shown(address))
                                .arg(reply.status));
    if (!reply.mimeType.startsWith("image/"))
        throw DownloadError(
            QStringLiteral("GET %1 gave \"%2\", not an image")
                .arg(HttpDownload::shown(address), QString::fromLatin1(reply.mimeType)));
    co_return writeTemporary(reply.body, reply.mimeType);
}

} // namespace NetworkUtils
