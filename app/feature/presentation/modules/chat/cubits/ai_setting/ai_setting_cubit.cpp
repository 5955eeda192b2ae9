#include "cubits/ai_setting/ai_setting_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_param.h"
#include "feature/domain/usecases/chat/get_ai_chat_setting_use_case.h"
#include "feature/domain/usecases/chat/update_ai_chat_setting_use_case.h"
#include "injection/service_locator.h"

AISettingCubit::AISettingCubit(QObject* parent)
    : AISettingCubit(di(), parent) {}

AISettingCubit::AISettingCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(AISettingState{}, parent)
    , m_get(locator.get<GetAIChatSettingUseCase>())
    , m_update(locator.get<UpdateAIChatSettingUseCase>()) {}

QCoro::Task<> AISettingCubit::getAIChatSetting(qint64 buyerId) {
    AIChatSettingEntity placeholder;
    placeholder.hasTemplate = false;
    emitState({placeholder, DataStatusEnum::loading, std::nullopt});
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<ActionOutcome<AIChatSettingEntity>> work = attempt(m_get.invoke(buyerId));
    ActionOutcome<AIChatSettingEntity> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (m_buyerId != buyerId)
        emitState({std::nullopt, DataStatusEnum::idle, std::nullopt});
    else if (outcome.value)
        emitState({std::move(*outcome.value), DataStatusEnum::loaded, std::nullopt});
    else if (outcome.failure->fromServer)
        emitState({std::nullopt, DataStatusEnum::failed, outcome.failure->serverMessage});
    else
        emitState(
            {std::nullopt, DataStatusEnum::failed,
             screen_texts::text("ai_setting_load_failed", screen_texts::failedWithoutScreen())});
}

QCoro::Task<> AISettingCubit::setAIChatSetting(bool active, qint64 buyerId) {
    AIChatSettingEntity switched = state().setting.value_or(AIChatSettingEntity{});
    switched.isAiActive = active;
    emitState({switched, DataStatusEnum::loading, state().messageError});
    const RequestTicket ticket = takeTicket(m_updates);
    AIChatSettingParam param;
    param.active = active;
    param.buyerId = buyerId;
    QCoro::Task<ActionOutcome<AIChatSettingEntity>> work = attempt(m_update.invoke(param));
    const ActionOutcome<AIChatSettingEntity> outcome = co_await std::move(work);
    if (!ticket.isCurrent() || m_buyerId != buyerId)
        co_return;
    if (!outcome.value) {
        onErrorUpdate(outcome.failure->fromServer ? outcome.failure->serverMessage : std::nullopt);
        co_return;
    }
    AIChatSettingEntity::Changes changes;
    if (active) {
        changes.nullableNonactive = true;
    } else {
        changes.nonactiveAiAt = outcome.value->nonactiveAiAt;
        changes.nonactiveAiBy = outcome.value->nonactiveAiBy;
    }
    emitState({switched.copyWith(changes), DataStatusEnum::loaded, state().messageError});
}

void AISettingCubit::onErrorUpdate(std::optional<QString> error) {
    std::optional<AIChatSettingEntity> reverted = state().setting;
    if (reverted && reverted->isAiActive)
        reverted->isAiActive = !*reverted->isAiActive;
    emitState({std::move(reverted), DataStatusEnum::failed,
               error ? std::move(error)
                     : screen_texts::text("ai_setting_update_failed",
                                          screen_texts::failedWithoutScreen())});
}

void AISettingCubit::load(qint64 buyerId) {
    runDetached(getAIChatSetting(buyerId));
}

void AISettingCubit::switchAI(bool active, qint64 buyerId) {
    runDetached(setAIChatSetting(active, buyerId));
}

void AISettingCubit::reset() {
    takeTicket(m_requests);
    takeTicket(m_updates);
    emitState(AISettingState{});
}
