#include "frame/buyer_message_notifier.h"

#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/notification/notification_cubit.h"

void BuyerMessageNotifier::setRealtime(MessageRealtimeCubit* realtime) {
    if (m_realtime == realtime)
        return;
    disconnect(m_listening);
    m_realtime = realtime;
    if (realtime)
        m_listening =
            connect(realtime, &CubitBase::stateChanged, this, &BuyerMessageNotifier::onRealtime);
    emit changed();
}

void BuyerMessageNotifier::componentComplete() {
    if (!m_realtime)
        setRealtime(providedHolder<MessageRealtimeCubit>(this));
    if (!m_notifications)
        m_notifications = providedHolder<NotificationCubit>(this);
}

void BuyerMessageNotifier::onRealtime() {
    if (!m_realtime || !m_notifications)
        return;
    const MessageRealtimeState& state = m_realtime->state();
    // A message the stream delivers again was announced the first time.
    if (state.kind == MessageRealtimeState::hasData && !state.repeated &&
        state.conversation.isOpposite.value_or(false))
        m_notifications->showNotification(state.notification);
}
