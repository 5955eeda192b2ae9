/*
 * Runs one single-shot timer through the phases of a reply, driven by the reply's own signals.
 * Upload progress stops it, and each later sign of the reply restarts it with the receive
 * time-out. The watchdog is a child of the reply and is destroyed with it.
 */
#include "core/services/http/reply_watchdog.h"

#include <QNetworkReply>

ReplyWatchdog::ReplyWatchdog(QNetworkReply* reply, std::chrono::milliseconds connectTimeout,
                             std::chrono::milliseconds receiveTimeout)
    : QObject(reply)
    , m_reply(reply)
    , m_receiveTimeout(receiveTimeout) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplyWatchdog::onTimeout);
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
        if (sent > 0)
            enterSending();
    });
    connect(reply, &QNetworkReply::requestSent, this, &ReplyWatchdog::enterReceiving);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatchdog::enterReceiving);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyWatchdog::enterReceiving);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyWatchdog::enterReceiving);
    connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
    m_timer.start(connectTimeout);
}

void ReplyWatchdog::enterSending() {
    // Upload progress that comes after receiving began must not stop the receive timer.
    if (m_phase != Phase::connecting)
        return;
    m_phase = Phase::sending;
    m_timer.stop();
}

void ReplyWatchdog::enterReceiving() {
    // A signal delivered after the end would otherwise arm the timer again on a finished reply.
    if (m_reply->isFinished())
        return;
    m_phase = Phase::receiving;
    m_timer.start(m_receiveTimeout);
}

void ReplyWatchdog::onTimeout() {
    // Set before abort(), which emits finished(): a handler of that signal can already ask
    // expired().
    m_expired = m_phase == Phase::connecting ? TransportErrorKind::connectionTimeout
                                             : TransportErrorKind::receiveTimeout;
    m_reply->abort();
}
