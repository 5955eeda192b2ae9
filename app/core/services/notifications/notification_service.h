#pragma once

#include "core/services/notifications/desktop_notification.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class Clock;
class DesktopNotifier;
class PendingTimer;
class SoundPlayer;

// Shows notifications and plays the chosen ringtone 3 s after the last one of a burst: each
// notification restarts one shared timer, so toasts less than 3 s apart play one sound, with
// the ringtone of the last. An empty sound path means the system's own sound.
class NotificationService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds soundDelay{3};

    NotificationService(DesktopNotifier& notifier, SoundPlayer& sounds, Clock& clock,
                        QObject* parent = nullptr);
    ~NotificationService() override;

    // `soundAsset`: the ringtone's asset path below assets/ ("sounds/sound_3.wav"), or empty.
    // Never throws.
    void show(DesktopNotification notification, const QString& soundAsset);
    // Drops a pending ringtone (the notifying screen went away).
    void cancelSound();

signals:
    void activated(const QString& launchPayload);

private:
    DesktopNotifier& m_notifier;
    SoundPlayer& m_sounds;
    Clock& m_clock;
    std::unique_ptr<PendingTimer> m_soundTimer;
};
