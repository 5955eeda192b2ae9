#pragma once

#include "core/services/sse/sse_connection_state.h"
#include "core/services/sse/sse_message.h"
#include "core/services/sse/sse_parser.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class ConnectivityChecker;
class PendingTimer;
class QNetworkAccessManager;
class QNetworkReply;

// What the stream needs from the rest of the app.
struct SseDependencies {
    QNetworkAccessManager* network = nullptr;
    // The access token at each attempt (so a renewed token is used next time); may throw.
    std::function<QCoro::Task<std::optional<QString>>()> token;
    // The backend base URL at each attempt, ending in "/".
    std::function<QString()> baseUrl;
    Clock* clock = nullptr;
    // Optional: the stream stops while the network is away and resumes when it returns.
    ConnectivityChecker* connectivity = nullptr;
};

// The one long-lived event-stream connection to the backend. A block it cannot read is
// skipped and announced as lost. It reconnects by itself after a failure, a server close, a
// block over the size limit, 30 s without an answer to the request or 30 s without data,
// pausing 2 s times the attempt (at most 100 attempts). A connection that worked starts the
// count again: one that stayed open `workingAfter`, or that the listener confirms delivered
// something new. One that ends at once, or brings only what it sent before, does not: a
// server that replays and closes would otherwise be asked again every 2 s. A connection made
// after a loss or a stop is announced as resumed: what was sent in between never arrives.
// connect() is idempotent while connecting or connected;
// connect() and disconnect() cancel a pending reconnect pause, so two streams never run at once. A
// stream that the network stopped resumes when the network returns; one stopped by disconnect()
// waits for connect().
class SseManager : public QObject {
    Q_OBJECT
public:
    static constexpr int maxRetries = 100;
    static constexpr std::chrono::seconds heartbeatInterval{5};
    static constexpr std::chrono::seconds heartbeatLimit{30};
    // How long the server may take to answer the request with its headers.
    static constexpr std::chrono::seconds answerLimit{30};
    static constexpr std::chrono::seconds retryStep{2};
    // A connection open this long worked, whatever ends it.
    static constexpr std::chrono::seconds workingAfter{3};
    static constexpr char path[] = "chat/session/list/stream";

    explicit SseManager(SseDependencies dependencies, QObject* parent = nullptr);
    ~SseManager() override;

    void connect();
    void disconnect();
    // Ends everything for good.
    void close();

    SseConnectionState connectionState() const { return m_state; }
    bool isConnected() const { return m_state == SseConnectionState::connected; }
    int retryCount() const { return m_retryCount; }

    // The listener saw something new on the current connection: the back-off starts again.
    void confirmDelivery();

signals:
    void message(const SseMessage& message);
    // Blocks were dropped (over the size limit or not UTF-8): what they held never arrives.
    void eventsLost();
    // Connected again after a loss or a stop: events sent meanwhile are not replayed.
    void resumed();
    void connectionStateChanged(SseConnectionState state);

private:
    QCoro::Task<> open(quint64 attempt);
    void startRequest(const QString& token, quint64 attempt);
    void onHeaders();
    void onReadyRead();
    void onFinished();
    void handleLoss(const char* reason);
    void dropReply();
    void setState(SseConnectionState state);
    void onNetworkStatus(bool reachable);
    void watchConnectivity();

    SseDependencies m_deps;
    SseParser m_parser;
    SseConnectionState m_state = SseConnectionState::idle;
    int m_retryCount = 0;
    // The count when the current connection was made.
    int m_retriesBeforeConnection = 0;
    std::chrono::milliseconds m_connectedAt{0};
    // A connection was lost or stopped since the last one was made.
    bool m_afterGap = false;
    // Each start of a connection; late answers of an earlier one are dropped.
    quint64 m_attempt = 0;
    std::chrono::milliseconds m_lastData{0};
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<PendingTimer> m_reconnectTimer;
    // While connecting the time limit for the answer, once connected the silence watch.
    std::unique_ptr<PendingTimer> m_connectionWatch;
    bool m_watchingConnectivity = false;
    bool m_stoppedByNetwork = false;
};
