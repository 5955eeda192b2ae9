#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/sync_buyer/sync_buyer_state.h"

#include <QCoro/QCoroTask>
#include <map>

class SyncChatByBuyerUseCase;
struct ConversationEntity;

// Asks the backend to read one conversation from its marketplace again and reports the
// outcome. Calls for different buyers run side by side and each outcome is published; a newer
// call for the same buyer drops the outcome of the older one.
class SyncBuyerCubit : public PELNARI_CUBIT(SyncBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SyncBuyerCubit, SyncBuyerState)
public:
    explicit SyncBuyerCubit(QObject* parent = nullptr);
    explicit SyncBuyerCubit(SyncChatByBuyerUseCase& syncByBuyer, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails. A buyer id of 0 or less is refused
    // without a request.
    QCoro::Task<> syncByBuyer(ConversationEntity conversation);

private:
    SyncChatByBuyerUseCase& m_syncByBuyer;
    // One lane per buyer.
    std::map<qint64, RequestLane> m_syncs;
};
