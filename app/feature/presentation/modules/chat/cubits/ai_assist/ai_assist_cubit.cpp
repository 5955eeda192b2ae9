#include "cubits/ai_assist/ai_assist_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/usecases/chat/get_ai_chat_assist_use_case.h"
#include "injection/service_locator.h"

AIAssistCubit::AIAssistCubit(QObject* parent)
    : AIAssistCubit(di().get<GetAIChatAssistUseCase>(), parent) {}

AIAssistCubit::AIAssistCubit(GetAIChatAssistUseCase& suggestions, QObject* parent)
    : Cubit(AIAssistState{}, parent)
    , m_suggestions(suggestions) {}

QCoro::Task<> AIAssistCubit::getAIChatAssist(qint64 buyerId) {
    emitState({DataStatusEnum::loading, {}, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<ActionOutcome<QList<AIAssistEntity>>> work = attempt(m_suggestions.invoke(buyerId));
    ActionOutcome<QList<AIAssistEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (m_buyerId != buyerId)
        emitState(AIAssistState{});
    else if (outcome.value)
        emitState({DataStatusEnum::loaded, std::move(*outcome.value), {}});
    else
        emitState({DataStatusEnum::failed,
                   {},
                   outcome.failure->messageOr(screen_texts::text(
                       "ai_assist_failed", screen_texts::failedWithoutScreen()))});
}

void AIAssistCubit::load(qint64 buyerId) {
    runDetached(getAIChatAssist(buyerId));
}

void AIAssistCubit::reset() {
    takeTicket(m_requests);
    emitState(AIAssistState{});
}
