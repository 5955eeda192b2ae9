/*
 * Builds the calling, success and failure states of an assistant call. Each starts from a default
 * object, so no id, detail or message of an earlier call carries over into the next state.
 */
#include "cubits/assistant_call/assistant_call_state.h"

#include "core/abstract/request_failure.h"
#include "cubits/assistant_texts/assistant_texts.h"

AssistantCallState AssistantCallState::loadingFor(std::optional<qint64> id, QList<qint64> ids) {
    AssistantCallState next;
    next.kind = calling;
    next.id = id;
    next.ids = std::move(ids);
    return next;
}

AssistantCallState
AssistantCallState::succeededWith(std::optional<ChatAssistantDetailEntity> detail,
                                  QList<qint64> ids) {
    AssistantCallState next;
    next.kind = success;
    next.detail = std::move(detail);
    next.ids = std::move(ids);
    return next;
}

AssistantCallState AssistantCallState::failedWith(const RequestFailure& failure, const char* textId,
                                                  std::optional<qint64> id) {
    AssistantCallState next;
    // Qualified because the parameter of the same name hides the enumerator here.
    next.kind = AssistantCallState::failure;
    next.id = id;
    // Passing false means that without a screen even the server's own text gives way to "failed".
    next.message = assistant_texts::failureText(failure, textId, false);
    return next;
}
