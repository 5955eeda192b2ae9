/*
 * Fetches reply suggestions for one buyer and publishes them only if that buyer is still the
 * current one when the answer arrives. The request lane drops superseded answers, and the
 * comparison with m_buyerId catches a change of conversation that started no new request. The
 * current buyer therefore has to be set before the answer comes.
 */
#include "cubits/ai_assist/ai_assist_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/usecases/chat/get_ai_chat_assist_use_case.h"
#include "injection/service_locator.h"

AIAssistCubit::AIAssistCubit(QObject* parent)
    : AIAssistCubit(di().get<GetAIChatAssistUseCase>(), parent) {}

AIAssistCubit::AIAssistCubit(GetAIChatAssistUseCase& suggestions, QObject* parent)
    : Cubit(AIAssistState{}, parent)
    , m_suggestions(suggestions) {}

QCoro::Task<> AIAssistCubit::getAIChatAssist(qint64 buyerId) {
    emitState({DataStatusEnum::loading, {}, {}});
    co_await awaitedRequest(
        *this, m_requests, m_suggestions.invoke(buyerId),
        [this, buyerId](QList<AIAssistEntity> suggestions) {
            // With a request for buyer 7 and the current buyer since set to 9, the state goes back
            // to idle rather than staying at loading. An unset buyer differs from every id and
            // ends the same way.
            if (m_buyerId != buyerId)
                emitState(AIAssistState{});
            else
                emitState({DataStatusEnum::loaded, std::move(suggestions), {}});
        },
        [this, buyerId](const RequestFailure& failure) {
            if (m_buyerId != buyerId)
                emitState(AIAssistState{});
            else
                emitState({DataStatusEnum::failed,
                           {},
                           failure.serverMessageOr(screen_texts::text(
                               "ai_assist_failed", screen_texts::failedWithoutScreen()))});
        });
}

void AIAssistCubit::load(qint64 buyerId) {
    runDetached(getAIChatAssist(buyerId));
}

void AIAssistCubit::reset() {
    // Advancing the lane makes answers still under way stale; without it one could overwrite the
    // idle state.
    m_requests.advance();
    emitState(AIAssistState{});
}
