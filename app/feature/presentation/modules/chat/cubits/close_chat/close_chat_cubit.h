#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/close_chat/close_chat_state.h"

#include <QCoro/QCoroTask>
#include <map>

class ChangeStatusChatUseCase;
class GetBuyerProfileUseCase;

// Finishes a conversation or starts it again and reports the outcome; the inbox screen applies
// a success to its list. Calls for different buyers run side by side and each outcome is
// published; a newer call for the same buyer drops the outcome of the older one. A call whose
// answer was lost reads the conversation's profile and reports what the server holds as its
// outcome, with the text that says the change may have been saved (read_back.h); when that
// read fails too it fails with that text.
class CloseChatCubit : public PELNARI_CUBIT(CloseChatState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(CloseChatCubit, CloseChatState)
public:
    explicit CloseChatCubit(QObject* parent = nullptr);
    CloseChatCubit(ChangeStatusChatUseCase& changeStatus, GetBuyerProfileUseCase& profiles,
                   QObject* parent = nullptr);

    // Completes once the outcome is published; never fails. A buyer id of 0 or less is refused
    // without a request.
    QCoro::Task<> setStatusCloseChat(qint64 buyerId, QString buyerName, bool isClosed);
    Q_INVOKABLE void closeChat(qint64 buyerId, const QString& buyerName, bool isClosed);

private:
    ChangeStatusChatUseCase& m_changeStatus;
    // Reads what the server holds after a lost answer.
    GetBuyerProfileUseCase& m_profiles;
    // One lane per buyer.
    std::map<qint64, RequestLane> m_changes;
};
