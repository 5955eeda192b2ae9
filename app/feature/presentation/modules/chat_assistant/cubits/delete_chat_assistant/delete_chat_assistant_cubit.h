#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/assistant_call/assistant_call_state.h"

#include <QList>

class DeleteChatAssistantUseCase;

// Deletes one or more configurations in one request; loading and success carry the ids.
class DeleteChatAssistantCubit : public PELNARI_CUBIT(AssistantCallState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(DeleteChatAssistantCubit, AssistantCallState)
public:
    explicit DeleteChatAssistantCubit(QObject* parent = nullptr);
    explicit DeleteChatAssistantCubit(DeleteChatAssistantUseCase& remove,
                                      QObject* parent = nullptr);

    Q_INVOKABLE void remove(const QList<qint64>& ids);

private:
    DeleteChatAssistantUseCase& m_remove;
};
