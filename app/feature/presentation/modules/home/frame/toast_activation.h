#pragma once

#include "cubits/notification/notification_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

class NotificationService;

// The handler of activated notifications. Every activation shows the main window and brings
// it to the front; a payload that is a JSON object with whole-number "buyerId" and "storeId"
// then selects that conversation through the NotificationCubit of the newest home screen that
// installed a handler (its own, or the nearest one above it). Anything else in the payload
// is ignored.
class ToastActivation : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(NotificationCubit* notifications MEMBER m_notifications NOTIFY changed)
public:
    explicit ToastActivation(QObject* parent = nullptr);
    ~ToastActivation() override;

    // The buyer id and store id of a payload, or none.
    static std::optional<std::pair<qint64, qint64>> parse(const QString& payload);
    // Listens to `service` from now on, for the life of the process.
    static void listenTo(NotificationService& service);
    static void activate(const QString& payload);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    QPointer<NotificationCubit> m_notifications;
};
