/*
 * Runs one streaming GET as a state machine. connect() awaits the token and startRequest() sends
 * the request; onHeaders() turns a 2xx answer into the connected state, and onReadyRead() feeds
 * the body to the parser and emits its messages. Failures meet in handleLoss(), which drops the
 * reply and then pauses or gives up. m_attempt rises at each start, stop and loss, so code that
 * goes on after an await or a signal can tell whether its connection is still the current one.
 */
#include "core/services/sse/sse_manager.h"

#include "core/services/connectivity/connectivity_checker.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

Q_LOGGING_CATEGORY(sseLog, "pelnari.sse", QtInfoMsg)

SseManager::SseManager(SseDependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies)) {
    m_lastData = m_deps.clock->now();
}

SseManager::~SseManager() {
    m_reconnectTimer.reset();
    m_connectionWatch.reset();
    dropReply();
}

void SseManager::connect() {
    if (m_state == SseConnectionState::closed || m_state == SseConnectionState::connecting ||
        m_state == SseConnectionState::connected)
        return;
    qCDebug(sseLog) << "Connecting to the event stream:" << path;
    m_stoppedByNetwork = false;
    m_reconnectTimer.reset();
    watchConnectivity();
    setState(SseConnectionState::connecting);
    // The new number also ends an earlier open() that is still waiting for its token.
    runDetached(open(++m_attempt));
}

void SseManager::disconnect() {
    if (m_state == SseConnectionState::closed)
        return;
    qCDebug(sseLog) << "Disconnecting the event stream";
    ++m_attempt;
    // A stream stopped on purpose starts its next connect() with a fresh count.
    m_retryCount = 0;
    // The next connection then emits resumed(), as events may have passed in the meantime.
    m_afterGap = true;
    m_reconnectTimer.reset();
    m_connectionWatch.reset();
    dropReply();
    setState(SseConnectionState::stopped);
}

void SseManager::close() {
    if (m_state == SseConnectionState::closed)
        return;
    disconnect();
    if (m_watchingConnectivity && m_deps.connectivity) {
        // Qualified because this class's own connect() and disconnect() hide those of QObject.
        QObject::disconnect(m_deps.connectivity, nullptr, this, nullptr);
        m_deps.connectivity->removeWatcher();
        m_watchingConnectivity = false;
    }
    setState(SseConnectionState::closed);
}

QCoro::Task<> SseManager::open(quint64 attempt) {
    const QPointer<SseManager> self(this);
    std::optional<QString> token;
    try {
        token = co_await m_deps.token();
    } catch (...) {
        // The pointer is tested first, since m_attempt is gone along with the object.
        if (!self || attempt != m_attempt)
            co_return;
        qCDebug(sseLog) << "Connection failed: the session could not be read";
        // A session that cannot be read takes the same growing pause as a network failure.
        handleLoss("no session");
        co_return;
    }
    if (!self || attempt != m_attempt)
        co_return;
    startRequest(token.value_or(QString()), attempt);
}

void SseManager::startRequest(const QString& token, quint64) {
    // The base URL ends in "/" and the path starts without one, so they join as they are.
    QNetworkRequest request(QUrl(m_deps.baseUrl() + QLatin1String(path)));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Connection", "keep-alive");
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Zero turns off Qt's transfer timeout, which would abort a stream that is merely quiet;
    // m_connectionWatch does the timing instead.
    request.setTransferTimeout(0);
    // Half a block left by the previous connection must not run into the first bytes of this one.
    m_parser.reset();
    m_reply = m_deps.network->get(request);
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, this, &SseManager::onHeaders);
    QObject::connect(m_reply, &QNetworkReply::readyRead, this, &SseManager::onReadyRead);
    QObject::connect(m_reply, &QNetworkReply::finished, this, &SseManager::onFinished);
    // The body has no time limit, the answer does: a server or proxy that takes the request
    // and never answers would otherwise hold the stream at "connecting" for good.
    m_connectionWatch = m_deps.clock->singleShot(answerLimit, [this] {
        if (m_state == SseConnectionState::connecting)
            handleLoss("no answer");
    });
}

void SseManager::onHeaders() {
    // Both metaDataChanged and onReadyRead() lead here; the state check lets only the first 2xx
    // answer of a connection through.
    if (!m_reply || m_state != SseConnectionState::connecting)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    const int code = status.toInt();
    // Any other status (a redirect is followed by the network layer) fails when the reply
    // ends: aborting it here would report its error twice.
    if (code < 200 || code > 299)
        return;
    m_lastData = m_deps.clock->now();
    m_connectedAt = m_lastData;
    // Kept so that an overflow can undo a reset made by confirmDelivery().
    m_retriesBeforeConnection = m_retryCount;
    qCInfo(sseLog) << "event stream connected";
    // Cleared before the signals, so that a listener that disconnects can set it again.
    const bool afterGap = std::exchange(m_afterGap, false);
    setState(SseConnectionState::connected);
    // Takes the place of the answer limit. Checks come every 5 s: with the last data 12 s after
    // connecting, the check at 40 s sees 28 s and passes, the one at 45 s sees 33 s and
    // reconnects.
    m_connectionWatch = m_deps.clock->repeating(heartbeatInterval, [this] {
        if (m_state != SseConnectionState::connected)
            return;
        if (m_deps.clock->now() - m_lastData > heartbeatLimit) {
            qCDebug(sseLog) << "No events for 30 s: reconnecting";
            handleLoss("silence");
        }
    });
    if (afterGap && m_state == SseConnectionState::connected)
        emit resumed();
}

void SseManager::onReadyRead() {
    if (!m_reply)
        return;
    if (m_state == SseConnectionState::connecting)
        onHeaders();
    if (m_state != SseConnectionState::connected)
        return;
    const QPointer<QNetworkReply> reply = m_reply;
    const QByteArray bytes = reply->readAll();
    // Bytes that complete no event still count as a sign of life.
    m_lastData = m_deps.clock->now();
    SseParser::Result result = m_parser.feed(bytes);
    if (result.malformed && !result.overflowed)
        qCDebug(sseLog) << "Event stream: a block that is not UTF-8 was skipped";
    // If this is 4 and a listener calls disconnect() and connect(), m_attempt becomes 6 and the
    // rest of this batch is dropped.
    const quint64 attempt = m_attempt;
    const QPointer<SseManager> self(this);
    for (const SseMessage& event : result.events) {
        emit message(event);
        // A listener may have disconnected or destroyed the stream.
        if (!self || attempt != m_attempt)
            return;
    }
    if (result.malformed) {
        emit eventsLost();
        if (!self || attempt != m_attempt)
            return;
    }
    // A block without an end is a stream that cannot be read on; an unreadable block is
    // skipped and the stream goes on.
    if (result.overflowed) {
        qCDebug(sseLog) << "Event stream error: a block without an end";
        // A stream that breaks this way breaks again after the events it replays: what it
        // delivered first does not make it a working one.
        m_retryCount = m_retriesBeforeConnection;
        // With a count of 3 before the connection, this loss makes it 4 and pauses 8 s, unless the
        // stream was open for 3 s, which sets the count to 0 first.
        handleLoss("malformed");
    }
}

void SseManager::onFinished() {
    if (!m_reply)
        return;
    if (m_state == SseConnectionState::connected) {
        // Takes the bytes that came with the end, so the last events are still delivered. This can
        // itself end the connection, hence the second check.
        onReadyRead();
        if (m_state != SseConnectionState::connected)
            return;
        if (m_reply->error() == QNetworkReply::NoError)
            qCDebug(sseLog) << "Event stream closed by the server";
        else
            qCDebug(sseLog) << "Event stream error:" << m_reply->error();
        handleLoss("finished");
    } else if (m_state == SseConnectionState::connecting) {
        // Replies with a status outside 2xx end here, as they never left the connecting state.
        qCDebug(sseLog) << "Connection failed:" << m_reply->error()
                        << m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        handleLoss("failed");
    }
}

void SseManager::confirmDelivery() {
    // Only a stream that delivers proves it works: one that connects and fails at once keeps
    // backing off.
    if (m_state == SseConnectionState::connected)
        m_retryCount = 0;
}

void SseManager::handleLoss(const char* reason) {
    // A stream stopped on purpose must not start a reconnect pause.
    if (m_state == SseConnectionState::stopped || m_state == SseConnectionState::closed)
        return;
    // A connection that stayed open worked; one that ended at once proves nothing, and the
    // pause keeps growing.
    const bool worked = m_state == SseConnectionState::connected &&
                        m_deps.clock->now() - m_connectedAt >= workingAfter;
    if (worked)
        m_retryCount = 0;
    m_afterGap = true;
    ++m_attempt;
    m_connectionWatch.reset();
    dropReply();
    if (m_retryCount >= maxRetries) {
        qCWarning(sseLog).nospace() << "event stream lost (" << reason << "): giving up after "
                                    << maxRetries << " attempts";
        setState(SseConnectionState::givenUp);
        return;
    }
    // Without a reset in between, the first loss waits 2 s, the second 4 s and the hundredth 200
    // s; the next one gives up.
    ++m_retryCount;
    const auto pause =
        std::chrono::duration_cast<std::chrono::milliseconds>(retryStep) * m_retryCount;
    qCInfo(sseLog).nospace() << "event stream lost (" << reason << "): reconnecting in "
                             << pause.count() / 1000 << " s";
    setState(SseConnectionState::waiting);
    m_reconnectTimer = m_deps.clock->singleShot(pause, [this] {
        if (m_state != SseConnectionState::waiting)
            return;
        setState(SseConnectionState::idle);
        connect();
    });
}

void SseManager::dropReply() {
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // Cleared and disconnected before abort(), which emits finished() and would otherwise lead
    // back into handleLoss().
    m_reply = nullptr;
    QObject::disconnect(reply, nullptr, this, nullptr);
    // A reply that failed already must not be aborted as well.
    if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    // Deleted later because this can run inside one of the reply's own signals.
    reply->deleteLater();
}

void SseManager::setState(SseConnectionState state) {
    if (m_state == state)
        return;
    // Set before the signal, so that listeners read the new state; they may change it again, which
    // is why callers check it afterwards.
    m_state = state;
    emit connectionStateChanged(state);
}

void SseManager::watchConnectivity() {
    // Each connect() comes through here, but the watcher is added once. disconnect() leaves it in
    // place, or the return of the network would go unheard.
    if (m_watchingConnectivity || !m_deps.connectivity)
        return;
    m_watchingConnectivity = true;
    QObject::connect(m_deps.connectivity, &ConnectivityChecker::statusChanged, this,
                     &SseManager::onNetworkStatus);
    m_deps.connectivity->addWatcher();
}

void SseManager::onNetworkStatus(bool reachable) {
    if (m_state == SseConnectionState::closed)
        return;
    if (!reachable) {
        // A stream that was already stopped is not marked, so the network's return does not start
        // it.
        if (m_state == SseConnectionState::stopped)
            return;
        qCDebug(sseLog) << "Internet lost: disconnecting the event stream";
        disconnect();
        // This mark lets the network's return call connect(), which clears it.
        m_stoppedByNetwork = true;
    } else if (m_stoppedByNetwork) {
        qCDebug(sseLog) << "Internet restored: reconnecting the event stream";
        connect();
    }
}
