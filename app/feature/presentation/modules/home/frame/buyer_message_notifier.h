#pragma once

#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/notification/notification_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The desktop frame's listener: every realtime message that a buyer wrote (the row's
// is_opposite true) becomes one notification, a message the stream delivers again none; the
// seller's own messages never do. It reacts
// only to events that arrive while it listens, never to the state the stream already has.
// Declared in QML without holders, it takes the nearest ones above it.
class BuyerMessageNotifier : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(MessageRealtimeCubit* realtime READ realtime WRITE setRealtime NOTIFY changed)
    Q_PROPERTY(NotificationCubit* notifications MEMBER m_notifications NOTIFY changed)
public:
    using QObject::QObject;

    MessageRealtimeCubit* realtime() const { return m_realtime; }
    void setRealtime(MessageRealtimeCubit* realtime);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void onRealtime();

    QPointer<MessageRealtimeCubit> m_realtime;
    QPointer<NotificationCubit> m_notifications;
    QMetaObject::Connection m_listening;
};
