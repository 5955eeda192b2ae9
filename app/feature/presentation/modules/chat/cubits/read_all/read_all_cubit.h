#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/read_all/read_all_state.h"
#include "cubits/selection_buyer/selection_buyer_state.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <map>

class ReadChatsUseCase;
struct ReadChatParam;

// Sends the read mark and reports the outcome; the caller applies it to the inbox list and
// ends the selection. Marks of different conversations each publish their outcome; a newer
// mark of the same conversations drops the outcome of the older one.
class ReadAllCubit : public PELNARI_CUBIT(ReadAllState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ReadAllCubit, ReadAllState)
public:
    explicit ReadAllCubit(QObject* parent = nullptr);
    explicit ReadAllCubit(ReadChatsUseCase& readChats, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails. A conversation id the server
    // never gave (0 or less) is refused without a request.
    QCoro::Task<> readChat(ReadChatParam param);
    // For QML: the picked conversations, or all when none is picked.
    Q_INVOKABLE void readSelection(const SelectionBuyerState& selection);

private:
    ReadChatsUseCase& m_readChats;
    // One lane per set of conversations (none: all of them).
    std::map<QList<qint64>, RequestLane> m_reads;
};
