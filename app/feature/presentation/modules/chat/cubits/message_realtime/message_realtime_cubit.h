#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/buyers/counted_messages.h"
#include "cubits/message_realtime/message_realtime_state.h"

#include <functional>
#include <memory>

class Clock;
class PendingTimer;
class SseManager;
struct SseMessage;

// The one receiver of the backend's event stream: every "message" event becomes an inbox
// row, a thread message and a notification, published together, marked when the stream
// delivered that message before. Other events and events without data are ignored; an
// unreadable one, or one whose message or buyer id is no positive integer, gives a failed
// state and the stream goes on. Blocks the stream dropped, and a connection made again after
// a loss, give a lost state: what was sent meanwhile has to be read from the backend. A
// message not delivered before tells the stream that it works.
// The 1800 s check restarts a stream that has used all its reconnect attempts, while a user
// is signed in. Closing the holder ends the stream.
class MessageRealtimeCubit : public PELNARI_CUBIT(MessageRealtimeState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MessageRealtimeCubit, MessageRealtimeState)
public:
    static constexpr std::chrono::seconds checkInterval{1800};
    static constexpr char failurePrefix[] = "\xF0\x9F\x9B\x91 ERROR > parsing SSE message data: ";

    // Its own stream over the services of the locator.
    explicit MessageRealtimeCubit(QObject* parent = nullptr);
    MessageRealtimeCubit(std::unique_ptr<SseManager> manager, std::function<bool()> signedIn,
                         Clock& clock, QObject* parent = nullptr);
    ~MessageRealtimeCubit() override;

    Q_INVOKABLE void connect();
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void periodicCheckConnection();

    SseManager& manager() { return *m_manager; }

protected:
    void onClosed() override;

private:
    void handle(const SseMessage& event);
    void announceLoss();
    void check();

    std::unique_ptr<SseManager> m_manager;
    std::function<bool()> m_signedIn;
    Clock& m_clock;
    std::unique_ptr<PendingTimer> m_check;
    qint64 m_sequence = 0;
    CountedMessages m_delivered;
};
