#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/chat_assistants/chat_assistants_state.h"

#include <QList>
#include <functional>

class GetChatAssistantsUseCase;
struct ChatAssistantDetailEntity;

// The seller's assistant configurations, 25 a page by the rule of numbered_pages.h, with the
// local edits that follow a save or a delete and the row selection of the wide table. After
// the last page the next call asks for the page at the end again. One load-more at a time; a
// refresh drops the answer of a load-more still under way.
class ChatAssistantsCubit : public PELNARI_CUBIT(ChatAssistantsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChatAssistantsCubit, ChatAssistantsState)
public:
    // Milliseconds since the epoch, for the state's `time`.
    using WallClock = std::function<qint64()>;

    explicit ChatAssistantsCubit(QObject* parent = nullptr);
    ChatAssistantsCubit(GetChatAssistantsUseCase& list, WallClock now, QObject* parent = nullptr);

    // Does nothing while a refresh runs, and a load-more nothing while another is on its way.
    Q_INVOKABLE void getChatAssistants(bool isRefresh = false);
    void add(const ChatAssistantDetailEntity& detail);
    void update(const ChatAssistantDetailEntity& detail);
    Q_INVOKABLE void remove(const QList<qint64>& ids);
    Q_INVOKABLE void setSelected(qint64 id, bool selected);

private:
    qint64 nextTime() const;
    // The page after the rows shown (page 1 when there are none).
    void requestPage();
    void showRows(QList<ChatAssistantEntity> rows);

    GetChatAssistantsUseCase& m_list;
    WallClock m_now;
    bool m_moreUnderWay = false;
};
