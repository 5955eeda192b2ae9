#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/chat_assistants/chat_assistants_state.h"

#include <QList>
#include <functional>

class GetChatAssistantsUseCase;
struct ChatAssistantDetailEntity;

// The seller's assistant configurations, 25 a page, with the local edits that follow a save
// or a delete and the row selection of the wide table. After an empty page the next call asks
// for that page again. A refresh drops the answer of a load-more still under way.
class ChatAssistantsCubit : public PELNARI_CUBIT(ChatAssistantsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatAssistantsCubit, ChatAssistantsState)
public:
    // Milliseconds since the epoch, for the state's `time`.
    using WallClock = std::function<qint64()>;

    explicit ChatAssistantsCubit(QObject* parent = nullptr);
    ChatAssistantsCubit(GetChatAssistantsUseCase& list, WallClock now, QObject* parent = nullptr);

    // Does nothing while a refresh runs.
    Q_INVOKABLE void getChatAssistants(bool isRefresh = false);
    void add(const ChatAssistantDetailEntity& detail);
    void update(const ChatAssistantDetailEntity& detail);
    Q_INVOKABLE void remove(const QList<qint64>& ids);
    Q_INVOKABLE void setSelected(qint64 id, bool selected);

private:
    qint64 nextTime() const;
    void showRows(QList<ChatAssistantEntity> rows);

    GetChatAssistantsUseCase& m_list;
    WallClock m_now;
};
