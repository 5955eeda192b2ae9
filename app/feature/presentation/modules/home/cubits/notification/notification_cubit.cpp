#include "cubits/notification/notification_cubit.h"

#include "core/services/notifications/notification_service.h"
#include "feature/domain/notifications/buyer_message_toasts.h"
#include "injection/service_locator.h"

NotificationCubit::NotificationCubit(QObject* parent)
    : NotificationCubit(di().get<BuyerMessageToasts>(), di().get<NotificationService>(), parent) {}

NotificationCubit::NotificationCubit(BuyerMessageToasts& toasts, NotificationService& service,
                                     QObject* parent)
    : Cubit(NotificationState{}, parent)
    , m_toasts(toasts)
    , m_service(service) {}

void NotificationCubit::showNotification(const NotificationEntity& notification) {
    if (isClosed())
        return;
    emitState(NotificationState{NotificationState::loading, {}, 0, 0});
    m_toasts.show(notification);
    emitState(NotificationState{NotificationState::hasData, notification, 0, 0});
}

void NotificationCubit::onSelectNotification(qint64 buyerId, qint64 storeId) {
    emitState(NotificationState{NotificationState::loading, {}, 0, 0});
    emitState(NotificationState{NotificationState::selected_, {}, buyerId, storeId});
}

void NotificationCubit::reset() {
    emitState(NotificationState{});
}

void NotificationCubit::onClosed() {
    m_service.cancelSound();
}
