/*
 * Passes sounds on to a player that the media library makes on demand; while it gives none, each
 * play() asks again.
 */
#include "core/services/notifications/media_sound_player.h"

#include "core/platform/media_library.h"

MediaSoundPlayer::MediaSoundPlayer(MediaLibrary& library)
    : m_library(library) {}

MediaSoundPlayer::~MediaSoundPlayer() = default;

void MediaSoundPlayer::play(const QString& assetPath) {
    if (!m_player)
        m_player = m_library.makeSoundPlayer();
    if (m_player)
        m_player->play(assetPath);
}

void MediaSoundPlayer::stop() {
    if (m_player)
        m_player->stop();
}
