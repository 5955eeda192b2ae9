/*
 * Turns a buyer message notification into a desktop toast. show converts the notification, looks
 * up the user's ringtone and passes both to the notification service.
 */
#include "feature/domain/notifications/buyer_message_toasts.h"

#include "core/services/notifications/notification_service.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/realtime/notification_entity.h"
#include "feature/domain/entities/settings/ringtone_list.h"

#include <QJsonDocument>

BuyerMessageToasts::BuyerMessageToasts(NotificationService& service, AccountHelper& account)
    : m_service(service)
    , m_account(account) {}

void BuyerMessageToasts::show(const NotificationEntity& notification) {
    m_service.show(desktopForm(notification), chosenSound());
}

DesktopNotification BuyerMessageToasts::desktopForm(const NotificationEntity& notification) {
    DesktopNotification out;
    out.title = notification.title;
    // A missing body shows as "-"; one that is present but empty stays empty.
    out.body = notification.body.value_or(QStringLiteral("-"));
    // The data travels as one line of JSON text.
    out.launchPayload =
        QString::fromUtf8(QJsonDocument(notification.data.toJson()).toJson(QJsonDocument::Compact));
    return out;
}

// Looked up on each call, so a changed setting applies to the next toast. Without a ringtone or a
// sound path the result is an empty string.
QString BuyerMessageToasts::chosenSound() const {
    const auto& settings = m_account.settings();
    const std::optional<RingtoneEntity> ringtone =
        ringtoneFor(settings ? settings->ringtone : std::nullopt);
    if (!ringtone || !ringtone->soundPath || ringtone->soundPath->isEmpty())
        return {};
    QString path = *ringtone->soundPath;
    // "assets/" is 7 characters long: "assets/sounds/a.wav" becomes "sounds/a.wav".
    if (path.startsWith(QLatin1String("assets/")))
        path.remove(0, 7);
    return path;
}
