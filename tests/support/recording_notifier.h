/*
 * Stands in for the platform's notifier and sound player by appending each call to a public list
 * that the test reads afterwards. click plays the user's part: it emits activated with the given
 * payload, whether or not anything was shown.
 */
#pragma once

#include "core/services/notifications/desktop_notifier.h"
#include "core/services/notifications/sound_player.h"

#include <QList>
#include <QStringList>

// The platform's notifications, recorded.
class RecordingNotifier : public DesktopNotifier {
public:
    bool show(const DesktopNotification& notification) override {
        shown.append(notification);
        return true;
    }
    void click(const QString& payload) { emit activated(payload); }

    QList<DesktopNotification> shown;
};

// Sounds, recorded: "play:<asset>" and "stop".
class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& assetPath) override {
        calls.append(QStringLiteral("play:") + assetPath);
    }
    void stop() override { calls.append(QStringLiteral("stop")); }

    QStringList calls;
};
