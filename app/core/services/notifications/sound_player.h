#pragma once

#include <QString>

// Plays one short sound of the app's assets at a time.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // `assetPath` is relative to the bundled assets ("sounds/sound_3.wav").
    virtual void play(const QString& assetPath) = 0;
    virtual void stop() = 0;
};
