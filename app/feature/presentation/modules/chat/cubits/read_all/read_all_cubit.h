#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/read_all/read_all_state.h"
#include "cubits/selection_buyer/selection_buyer_state.h"
#include "feature/domain/entities/conversation/conversation_param.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <map>
#include <optional>

class GetConversationListUseCase;
class ReadChatsUseCase;
struct ReadChatParam;

// Sends the read mark and reports the outcome; the caller applies it to the inbox list and
// ends the selection. Marks of different conversations each publish their outcome; a newer
// mark of the same conversations drops the outcome of the older one. A mark whose answer was
// lost reads the list's page again, with the list's filter (read_back.h), and reports as marked
// the conversations the server holds read, with the text that says the change may have been
// saved; when none is read it fails with that text, and so it does when that page cannot be
// read or tells of none of them.
class ReadAllCubit : public PELNARI_CUBIT(ReadAllState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ReadAllCubit, ReadAllState)
public:
    explicit ReadAllCubit(QObject* parent = nullptr);
    ReadAllCubit(ReadChatsUseCase& readChats, GetConversationListUseCase& pages,
                 QObject* parent = nullptr);

    // The list that shows the conversations: a page of its query is read again after a lost
    // answer.
    struct Shown {
        // From the list's first row, as many rows as it shows.
        ConversationParam query;
        // The conversations it shows, in its order.
        QList<ConversationEntity> rows;
    };

    // Completes once the outcome is published; never fails. A conversation id the server
    // never gave (0 or less) is refused without a request. Without `list` a lost answer has
    // nothing to read again and fails with the text that says the change may have been saved.
    QCoro::Task<> readChat(ReadChatParam param, std::optional<Shown> list = std::nullopt);
    // For QML: the picked conversations, or all when none is picked, of `list`.
    Q_INVOKABLE void readSelection(const SelectionBuyerState& selection,
                                   BuyersCubit* list = nullptr);

private:
    ReadChatsUseCase& m_readChats;
    GetConversationListUseCase& m_pages;
    // One lane per set of conversations (none: all of them).
    std::map<QList<qint64>, RequestLane> m_reads;
};
