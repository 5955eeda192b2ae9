#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/notification/notification_state.h"

class BuyerMessageToasts;
class NotificationService;

// Turns a buyer's realtime message into a desktop notification, and the activation of one
// into a request to open that conversation (the selected state), which the home frame and the
// inbox carry out. A loading state sits between two publications, so activating the same
// conversation twice is seen twice.
class NotificationCubit : public PELNARI_CUBIT(NotificationState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(NotificationCubit, NotificationState)
public:
    explicit NotificationCubit(QObject* parent = nullptr);
    NotificationCubit(BuyerMessageToasts& toasts, NotificationService& service,
                      QObject* parent = nullptr);

    void showNotification(const NotificationEntity& notification);
    Q_INVOKABLE void onSelectNotification(qint64 buyerId, qint64 storeId);
    Q_INVOKABLE void reset();

protected:
    // The pending ringtone belongs to this sign-in.
    void onClosed() override;

private:
    BuyerMessageToasts& m_toasts;
    NotificationService& m_service;
};
