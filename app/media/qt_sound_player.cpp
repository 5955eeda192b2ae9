/*
 * Plays one bundled sound at a time: a single effect is created on first play and reused, so a new
 * sound cuts off the last.
 */
#include "qt_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& assetPath) {
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    m_effect->setSource(QUrl(QStringLiteral("qrc:/assets/") + assetPath));
    m_effect->play();
}

void QtSoundPlayer::stop() {
    if (m_effect)
        m_effect->stop();
}
