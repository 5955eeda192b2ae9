#pragma once

#include "core/services/notifications/sound_player.h"

#include <memory>

class MediaLibrary;

// The media library's sound player (Qt Multimedia's sound effect), made on the first sound:
// until then neither the library nor Qt Multimedia is loaded. Without the library nothing
// plays.
class MediaSoundPlayer : public SoundPlayer {
public:
    explicit MediaSoundPlayer(MediaLibrary& library);
    ~MediaSoundPlayer() override;

    void play(const QString& assetPath) override;
    void stop() override;

private:
    MediaLibrary& m_library;
    std::unique_ptr<SoundPlayer> m_player;
};
