#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/unread_count/unread_count_state.h"

class GetUnreadCountUseCase;
class ReadMessageUseCase;

// The unread total behind the chat badges. A failed count keeps the last total; a failed read
// only marks the status failed.
class UnreadCountCubit : public PELNARI_CUBIT(UnreadCountState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UnreadCountCubit, UnreadCountState)
public:
    explicit UnreadCountCubit(QObject* parent = nullptr);
    UnreadCountCubit(GetUnreadCountUseCase& count, ReadMessageUseCase& read,
                     QObject* parent = nullptr);

    Q_INVOKABLE void getUnreadCountMessage();
    Q_INVOKABLE void updateUnreadCount(qint64 total);
    // A conversation was marked unread: one more than the total shown.
    Q_INVOKABLE void countMarkedUnread() { updateUnreadCount(state().total + 1); }
    Q_INVOKABLE void readMessage(qint64 buyerId);

private:
    GetUnreadCountUseCase& m_count;
    ReadMessageUseCase& m_read;
    // The newest count wins: an older reply that arrives after it would show a stale total.
    // Reads have their own lane, so a read never drops a count.
    RequestLane m_counts;
    RequestLane m_reads;
};
