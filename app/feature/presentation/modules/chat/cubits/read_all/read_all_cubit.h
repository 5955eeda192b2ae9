#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/read_all/read_all_state.h"

#include <QCoro/QCoroTask>

class ReadChatsUseCase;
struct ReadChatParam;

// Sends the read mark and reports the outcome; the caller applies it to the inbox list and
// ends the selection.
class ReadAllCubit : public PELNARI_CUBIT(ReadAllState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ReadAllCubit, ReadAllState)
public:
    explicit ReadAllCubit(QObject* parent = nullptr);
    explicit ReadAllCubit(ReadChatsUseCase& readChats, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails. A conversation id the server
    // never gave (0 or less) is refused without a request.
    QCoro::Task<> readChat(ReadChatParam param);
    // For QML: the picked ids, or none for all conversations.
    Q_INVOKABLE void readSelection(const QList<qint64>& buyerIds);

private:
    ReadChatsUseCase& m_readChats;
};
