/*
 * Runs GET requests as coroutines and turns their failures into DownloadError. fetch, bytes and
 * toFile each start the request through startGet, hold the owned reply while they are suspended,
 * and judge it once it has finished: fetch only asks that a status arrived, the other two also
 * want a 2xx without a transfer error. The network manager is held by reference, so it must
 * outlive a running task.
 */
#include "core/utils/http_download.h"

#include "core/exceptions/download_error.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <memory>

namespace HttpDownload {

namespace {

// Deletes through the event loop: a coroutine may resume inside the reply's own finished signal,
// where a direct delete would destroy the object that is still emitting.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using OwnedReply = std::unique_ptr<QNetworkReply, ReplyDeleter>;

OwnedReply startGet(QNetworkAccessManager& network, const QUrl& url) {
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw DownloadError(QStringLiteral("not a web address: %1").arg(shown(url)));
    QNetworkRequest request(url);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    return OwnedReply(network.get(request));
}

// A missing attribute is an invalid QVariant, which toInt turns into 0; requireArrived relies on
// that.
int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A reply without a status never reached the server; one with a status is judged by it.
void requireArrived(const QNetworkReply& reply, const QUrl& url) {
    if (statusOf(reply) == 0)
        throw DownloadError(
            QStringLiteral("GET %1 failed: %2").arg(shown(url), reply.errorString()));
}

void requireSuccess(const QNetworkReply& reply, const QUrl& url) {
    requireArrived(reply, url);
    const int status = statusOf(reply);
    if (status < 200 || status > 299)
        throw DownloadError(QStringLiteral("GET %1 answered %2").arg(shown(url)).arg(status));
    // A transfer can break after its status has arrived, so a 200 alone does not prove a whole
    // body.
    if (reply.error() != QNetworkReply::NoError)
        throw DownloadError(
            QStringLiteral("GET %1 failed: %2").arg(shown(url), reply.errorString()));
}

} // namespace

QString shown(const QUrl& url) {
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QCoro::Task<Reply> fetch(QNetworkAccessManager& network, QUrl url) {
    OwnedReply reply = startGet(network, url);
    QNetworkReply* raw = reply.get();
    co_await raw;
    requireArrived(*reply, url);
    Reply result;
    result.status = statusOf(*reply);
    // "Image/PNG; charset=x" becomes "image/png"; a missing header leaves the type empty.
    result.mimeType = reply->header(QNetworkRequest::ContentTypeHeader)
                          .toByteArray()
                          .split(';')
                          .first()
                          .trimmed()
                          .toLower();
    result.body = reply->readAll();
    co_return result;
}

QCoro::Task<QByteArray> bytes(QNetworkAccessManager& network, QUrl url) {
    OwnedReply reply = startGet(network, url);
    QNetworkReply* raw = reply.get();
    co_await raw;
    requireSuccess(*reply, url);
    QByteArray body = reply->readAll();
    co_return body;
}

QCoro::Task<> toFile(QNetworkAccessManager& network, QUrl url, QString path) {
    // Shared with the lambda below, whose connection lasts as long as the reply, and that is
    // deleted later than this frame ends.
    auto file = std::make_shared<QSaveFile>(path);
    // Opened before the request starts, so an unwritable path costs no traffic.
    if (!file->open(QIODevice::WriteOnly))
        throw DownloadError(QStringLiteral("cannot write %1: %2").arg(path, file->errorString()));
    OwnedReply reply = startGet(network, url);
    QNetworkReply* raw = reply.get();
    // Only a success body is written; an error page never reaches the file.
    auto writeArrived = [raw, file] {
        const int status = statusOf(*raw);
        if (status >= 200 && status <= 299)
            file->write(raw->readAll());
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, writeArrived);
    co_await raw;
    try {
        requireSuccess(*reply, url);
        // Takes what is still buffered in the reply after the last readyRead.
        writeArrived();
    } catch (...) {
        file->cancelWriting();
        throw;
    }
    // commit also fails when an earlier write did, so this one check covers the writes made in the
    // lambda.
    if (!file->commit())
        throw DownloadError(QStringLiteral("cannot write %1: %2").arg(path, file->errorString()));
}

} // namespace HttpDownload
