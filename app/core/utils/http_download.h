#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Plain GET requests for files: no base address, no session header, no retries.
namespace HttpDownload {

struct Reply {
    int status = 0;
    // Lower case, without parameters ("image/png").
    QByteArray mimeType;
    QByteArray body;
};

// The reply whatever its status. Throws DownloadError when no reply arrived.
QCoro::Task<Reply> fetch(QNetworkAccessManager& network, QUrl url);

// The body of a 2xx reply; any other outcome throws DownloadError.
QCoro::Task<QByteArray> bytes(QNetworkAccessManager& network, QUrl url);

// Streams a 2xx reply into `path`. The file there is replaced only once the whole body has
// arrived; any failure throws DownloadError and leaves it as it was.
QCoro::Task<> toFile(QNetworkAccessManager& network, QUrl url, QString path);

// The address as errors may show it: no query, fragment or user information.
QString shown(const QUrl& url);

} // namespace HttpDownload
