#include "frame/toast_activation.h"

#include "core/services/notifications/notification_service.h"
#include "cubits/notification/notification_cubit.h"
#include "feature/presentation/widgets/navigation/home_navigation.h"
#include "injection/service_locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

namespace {

// Only one handler at a time: the home screen that started last.
QPointer<ToastActivation>& installed() {
    static QPointer<ToastActivation> handler;
    return handler;
}

std::optional<qint64> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || std::abs(number) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace

ToastActivation::ToastActivation(QObject* parent)
    : QObject(parent) {}

ToastActivation::~ToastActivation() = default;

void ToastActivation::componentComplete() {
    if (!m_notifications)
        m_notifications = providedHolder<NotificationCubit>(this);
    listenTo(di().get<NotificationService>());
    installed() = this;
}

std::optional<std::pair<qint64, qint64>> ToastActivation::parse(const QString& payload) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject data = document.object();
    const std::optional<qint64> buyerId = wholeNumber(data.value(QLatin1String("buyerId")));
    const std::optional<qint64> storeId = wholeNumber(data.value(QLatin1String("storeId")));
    if (!buyerId || !storeId)
        return std::nullopt;
    return std::pair{*buyerId, *storeId};
}

void ToastActivation::listenTo(NotificationService& service) {
    static QPointer<NotificationService> listened;
    if (listened == &service)
        return;
    listened = &service;
    QObject::connect(&service, &NotificationService::activated, &service, &activate);
}

void ToastActivation::activate(const QString& payload) {
    HomeNavigation::bringToFront();
    const auto ids = parse(payload);
    ToastActivation* handler = installed();
    if (!ids || !handler || !handler->m_notifications)
        return;
    handler->m_notifications->onSelectNotification(ids->first, ids->second);
}
