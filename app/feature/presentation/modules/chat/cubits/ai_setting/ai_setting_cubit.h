#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/ai_setting/ai_setting_state.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetAIChatSettingUseCase;
class ServiceLocator;
class UpdateAIChatSettingUseCase;

// The AI auto-reply switch of the open conversation: loads it and changes it optimistically
// (the new position shows at once and flips back when the change fails; after a lost answer it
// shows the setting the server holds, read_back.h). The screens set the
// current buyer when a conversation is selected; answers for any other buyer, and answers older
// than a reset or a newer request of the same kind, never show.
class AISettingCubit : public PELNARI_CUBIT(AISettingState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AISettingCubit, AISettingState)
public:
    explicit AISettingCubit(QObject* parent = nullptr);
    explicit AISettingCubit(ServiceLocator& locator, QObject* parent = nullptr);

    Q_INVOKABLE void setCurrentBuyerId(qint64 buyerId) { m_buyerId = buyerId; }
    std::optional<qint64> currentBuyerId() const { return m_buyerId; }

    // Both complete once the outcome is published (or dropped) and never fail.
    QCoro::Task<> getAIChatSetting(qint64 buyerId);
    QCoro::Task<> setAIChatSetting(bool active, qint64 buyerId);
    // Flips the switch back and shows `error`, or the general text of a failed change.
    void onErrorUpdate(std::optional<QString> error = std::nullopt);

    Q_INVOKABLE void load(qint64 buyerId);
    Q_INVOKABLE void switchAI(bool active, qint64 buyerId);
    Q_INVOKABLE void reset();

private:
    GetAIChatSettingUseCase& m_get;
    UpdateAIChatSettingUseCase& m_update;
    std::optional<qint64> m_buyerId;
    RequestLane m_updates;
};
