/*
 * Derives what video controls show from a player known only as a QObject, reading its position and
 * duration properties by name. setPlayer() forwards the player's change signals to changed(),
 * which makes bindings read the values again; no value is cached here.
 */
#include "video/video_progress.h"

#include <QVariant>
#include <algorithm>

void VideoProgress::setPlayer(QObject* player) {
    if (player == m_player)
        return;
    disconnect(m_position);
    disconnect(m_duration);
    m_player = player;
    if (player) {
        // Connected by signal name because the player's class is not known here. It must have both
        // signals with exactly these qint64 parameters.
        m_position = connect(player, SIGNAL(positionChanged(qint64)), this, SIGNAL(changed()));
        m_duration = connect(player, SIGNAL(durationChanged(qint64)), this, SIGNAL(changed()));
    }
    emit playerChanged();
    emit changed();
}

qint64 VideoProgress::read(const char* name) const {
    // The QPointer becomes null when the player is destroyed, so position and duration then read
    // as 0.
    return m_player ? m_player->property(name).toLongLong() : 0;
}

qreal VideoProgress::fraction() const {
    const qint64 duration = read("duration");
    return duration > 0 ? std::clamp(qreal(read("position")) / duration, 0.0, 1.0) : 0;
}

QString VideoProgress::positionText() const {
    return timeText(read("position"));
}

QString VideoProgress::durationText() const {
    return timeText(read("duration"));
}

void VideoProgress::seekBy(int milliseconds) {
    if (!m_player)
        return;
    const qint64 duration = read("duration");
    qint64 next = std::max<qint64>(0, read("position") + milliseconds);
    // While the duration is still 0 only the lower bound holds; capping at it would send every
    // seek to the start.
    if (duration > 0)
        next = std::min(next, duration);
    m_player->setProperty("position", next);
}

QString VideoProgress::timeText(qint64 milliseconds) {
    const qint64 seconds = std::max<qint64>(0, milliseconds / 1000);
    // 65000 ms gives "1:05". 3725000 ms is 3725 s: the rest is "2:05", padded to "02:05" behind
    // the hour, so "1:02:05".
    const QString rest =
        QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%1:").arg(seconds / 3600) +
                                 rest.rightJustified(5, QLatin1Char('0'))
                           : rest;
}
