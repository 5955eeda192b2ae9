#pragma once

#include "core/services/notifications/sound_player.h"

#include <memory>

class QSoundEffect;

// Qt Multimedia's sound effect over the bundled WAV files; silent without an audio device.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(const QString& assetPath) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
