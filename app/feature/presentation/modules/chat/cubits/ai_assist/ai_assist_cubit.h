#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/ai_assist/ai_assist_state.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetAIChatAssistUseCase;

// The backend's AI reply suggestions for the open conversation's buyer. The screens set the
// current buyer when a conversation is selected; an answer for any other buyer ends in the
// idle state, and an answer older than a reset or a newer request is dropped.
class AIAssistCubit : public PELNARI_CUBIT(AIAssistState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AIAssistCubit, AIAssistState)
public:
    explicit AIAssistCubit(QObject* parent = nullptr);
    explicit AIAssistCubit(GetAIChatAssistUseCase& suggestions, QObject* parent = nullptr);

    Q_INVOKABLE void setCurrentBuyerId(qint64 buyerId) { m_buyerId = buyerId; }
    std::optional<qint64> currentBuyerId() const { return m_buyerId; }

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> getAIChatAssist(qint64 buyerId);
    Q_INVOKABLE void load(qint64 buyerId);
    Q_INVOKABLE void reset();

private:
    GetAIChatAssistUseCase& m_suggestions;
    std::optional<qint64> m_buyerId;
};
