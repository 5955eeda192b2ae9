/*
 * Hands each notification to the platform at once and puts its ringtone on one delayed timer.
 */
#include "core/services/notifications/notification_service.h"

#include "core/services/notifications/desktop_notifier.h"
#include "core/services/notifications/sound_player.h"
#include "core/utils/clock.h"

NotificationService::NotificationService(DesktopNotifier& notifier, SoundPlayer& sounds,
                                         Clock& clock, QObject* parent)
    : QObject(parent)
    , m_notifier(notifier)
    , m_sounds(sounds)
    , m_clock(clock) {
    connect(&m_notifier, &DesktopNotifier::activated, this, &NotificationService::activated);
}

NotificationService::~NotificationService() = default;

void NotificationService::show(DesktopNotification notification, const QString& soundAsset) {
    notification.silent = !soundAsset.isEmpty();
    m_notifier.show(notification);
    // The new timer takes the place of the pending one: shows at 0 s and 2 s give one sound, at 5
    // s. An empty asset restarts it too, which drops a ringtone still waiting.
    m_soundTimer = m_clock.singleShot(soundDelay, [this, soundAsset] {
        if (soundAsset.isEmpty())
            return;
        m_sounds.stop();
        m_sounds.play(soundAsset);
    });
}

void NotificationService::cancelSound() {
    m_soundTimer.reset();
}
