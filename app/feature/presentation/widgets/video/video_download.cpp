/*
 * Streams a video into a QSaveFile and reports status, progress and message through the one
 * changed() signal. start() opens the file and sends the request, chunks are written as they
 * arrive, and finish() either commits the file or goes to fail(), which discards what was written.
 * An object runs one download at a time and can be started again after success or failure.
 */
#include "video/video_download.h"

#include "core/services/http/network_access.h"
#include "video/video_address.h"

#include <QNetworkReply>
#include <QSaveFile>

VideoDownload::VideoDownload(QObject* parent)
    : VideoDownload(sharedNetworkAccessManager(), parent) {}

VideoDownload::VideoDownload(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , m_network(network) {}

VideoDownload::~VideoDownload() {
    if (m_reply) {
        // Must come before abort(), which emits finished and would otherwise run finish() on an
        // object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_file)
        m_file->cancelWriting();
}

void VideoDownload::start(const QString& address, const QString& savePath) {
    if (m_status == Loading)
        return;
    m_status = Loading;
    m_message.clear();
    m_progress = -1;
    emit changed();
    const QUrl url(address);
    m_file = std::make_unique<QSaveFile>(savePath);
    // The file is opened last, so a refused address or an empty path creates no temporary file.
    if (!VideoAddress::isAllowed(url) || savePath.isEmpty() ||
        !m_file->open(QIODevice::WriteOnly)) {
        fail();
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        const int code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body of an error reply stays out of the file; finish() then fails on the same code.
        if (code >= 200 && code < 300)
            m_file->write(m_reply->readAll());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // 5 MB of 20 MB gives 0.25; a total of 0 or -1 gives -1, the unknown size.
        m_progress = total > 0 ? qreal(received) / total : -1;
        emit changed();
    });
    connect(m_reply, &QNetworkReply::finished, this, &VideoDownload::finish);
}

void VideoDownload::finish() {
    QNetworkReply* reply = m_reply;
    // Cleared before any changed() goes out, so a slot that calls start() again does not have its
    // new reply overwritten.
    m_reply = nullptr;
    reply->deleteLater();
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || code < 200 || code >= 300) {
        fail();
        return;
    }
    m_file->write(reply->readAll());
    // commit() also returns false when an earlier write failed, so a full disk ends in fail() and
    // the chosen file keeps its old content.
    if (!m_file->commit()) {
        m_file.reset();
        fail();
        return;
    }
    m_file.reset();
    m_status = Success;
    m_progress = 1;
    emit changed();
}

void VideoDownload::fail() {
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_status = Failed;
    m_message = qtTrId("video_save_failed");
    emit changed();
}
