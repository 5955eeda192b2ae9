#pragma once

#include "core/services/http/transport_error_kind.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

class QNetworkReply;

// The connect and receive time-outs of one reply; Qt has a single transfer time-out only.
// Until the request starts going out the connect time-out runs; while the body goes out
// nothing runs (no send time-out); from the moment it is sent, the receive time-out runs and
// starts again with every sign of the reply. On expiry the reply is aborted and expired()
// names the kind.
class ReplyWatchdog : public QObject {
    Q_OBJECT
public:
    ReplyWatchdog(QNetworkReply* reply, std::chrono::milliseconds connectTimeout,
                  std::chrono::milliseconds receiveTimeout);

    std::optional<TransportErrorKind> expired() const { return m_expired; }

private:
    enum class Phase { connecting, sending, receiving };

    void enterSending();
    void enterReceiving();
    void onTimeout();

    QNetworkReply* m_reply;
    std::chrono::milliseconds m_receiveTimeout;
    QTimer m_timer;
    Phase m_phase = Phase::connecting;
    std::optional<TransportErrorKind> m_expired;
};
