/*
 * Loads the AI switch of a conversation and changes it ahead of the server's answer. Loads run in
 * m_requests and changes in m_updates, so neither kind supersedes the other. Both publish into the
 * same state, and both compare the buyer they were asked for with m_buyerId when the answer
 * arrives. A change ends confirmed, flipped back, or replaced by the setting read from the server.
 */
#include "cubits/ai_setting/ai_setting_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/read_back.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_param.h"
#include "feature/domain/usecases/chat/get_ai_chat_setting_use_case.h"
#include "feature/domain/usecases/chat/update_ai_chat_setting_use_case.h"
#include "injection/service_locator.h"

namespace {

// The buyer id is taken by value and so lives in the coroutine frame, while the use case is a
// reference that must outlive the call. The result is wrapped in an optional.
QCoro::Task<std::optional<AIChatSettingEntity>> settingOnServer(const GetAIChatSettingUseCase& get,
                                                                qint64 buyerId) {
    co_return co_await get.invoke(buyerId);
}

} // namespace

AISettingCubit::AISettingCubit(QObject* parent)
    : AISettingCubit(di(), parent) {}

AISettingCubit::AISettingCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(AISettingState{}, parent)
    , m_get(locator.get<GetAIChatSettingUseCase>())
    , m_update(locator.get<UpdateAIChatSettingUseCase>()) {}

QCoro::Task<> AISettingCubit::getAIChatSetting(qint64 buyerId) {
    // The placeholder hides the previous buyer's values during the load: hasTemplate and
    // isAiActive both read false, yet the setting property is a map and not null.
    AIChatSettingEntity placeholder;
    placeholder.hasTemplate = false;
    emitState({placeholder, DataStatusEnum::loading, std::nullopt});
    co_await awaitedRequest(
        *this, m_requests, m_get.invoke(buyerId),
        [this, buyerId](AIChatSettingEntity setting) {
            // Idle is published here, not just skipped, because this load has already put the
            // state into loading.
            if (m_buyerId != buyerId)
                emitState({std::nullopt, DataStatusEnum::idle, std::nullopt});
            else
                emitState({std::move(setting), DataStatusEnum::loaded, std::nullopt});
        },
        [this, buyerId](const RequestFailure& failure) {
            if (m_buyerId != buyerId)
                emitState({std::nullopt, DataStatusEnum::idle, std::nullopt});
            else if (failure.fromServer)
                emitState({std::nullopt, DataStatusEnum::failed, failure.serverMessage()});
            else
                emitState({std::nullopt, DataStatusEnum::failed,
                           screen_texts::text("ai_setting_load_failed",
                                              screen_texts::failedWithoutScreen())});
        });
}

QCoro::Task<> AISettingCubit::setAIChatSetting(bool active, qint64 buyerId) {
    // Without a loaded setting the change starts from an empty entity. The copy is kept in the
    // success handler, so the confirmed state builds on what was shown when the switch was made.
    AIChatSettingEntity switched = state().setting.value_or(AIChatSettingEntity{});
    switched.isAiActive = active;
    emitState({switched, DataStatusEnum::loading, state().messageError});
    AIChatSettingParam param;
    param.active = active;
    param.buyerId = buyerId;
    const auto readBack = [&get = m_get, buyerId] { return settingOnServer(get, buyerId); };
    co_await awaitedRequest(
        *this, m_updates,
        read_back::write<AIChatSettingEntity>(invokeKeeping(m_update, param), readBack),
        [this, active, buyerId,
         switched](const read_back::Outcome<AIChatSettingEntity, AIChatSettingEntity>& outcome) {
            // A late answer leaves the state alone, since it may already describe another buyer's
            // setting.
            if (m_buyerId != buyerId)
                return;
            // A held setting comes from the read-back after the answer was lost. It replaces the
            // optimistic one, and the status is still failed so that the message shows.
            if (outcome.held) {
                emitState({outcome.held, DataStatusEnum::failed, outcome.lost.message});
                return;
            }
            AIChatSettingEntity::Changes changes;
            // Only switching off takes nonactiveAiAt and nonactiveAiBy from the answer; switching
            // on sets nullableNonactive and takes neither.
            if (active) {
                changes.nullableNonactive = true;
            } else {
                changes.nonactiveAiAt = outcome.answer->nonactiveAiAt;
                changes.nonactiveAiBy = outcome.answer->nonactiveAiBy;
            }
            emitState({switched.copyWith(changes), DataStatusEnum::loaded, state().messageError});
        },
        [this, buyerId](const RequestFailure& failure) {
            if (m_buyerId != buyerId)
                return;
            // When it is unknown whether the server applied the change, the shown position stays,
            // because flipping it back would claim that the change was refused.
            if (failure.outcomeUnknown)
                emitState({state().setting, DataStatusEnum::failed, failure.message});
            else
                onErrorUpdate(failure.serverMessage());
        });
}

void AISettingCubit::onErrorUpdate(std::optional<QString> error) {
    std::optional<AIChatSettingEntity> reverted = state().setting;
    // Tests that the optional has a value, not that the switch is on. After a failed switch to on,
    // true becomes false; after a failed switch to off, false becomes true. It inverts whatever is
    // shown, so it has to follow the optimistic state exactly once.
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
    // Both lanes are advanced before the idle state goes out, so neither a late load nor a late
    // change can bring the old setting back.
    m_requests.advance();
    m_updates.advance();
    emitState(AISettingState{});
}
