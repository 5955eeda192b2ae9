#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The position of a media player as the video controls show it: the played fraction, the
// "m:ss / m:ss" text, and seeking by a step. It reads the player's position and duration
// (64-bit numbers the QML tools cannot type).
class VideoProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(qreal fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
public:
    using QObject::QObject;

    QObject* player() const { return m_player; }
    void setPlayer(QObject* player);
    qreal fraction() const;
    QString positionText() const;
    QString durationText() const;
    // Moves by `milliseconds` (negative: back), kept inside the video.
    Q_INVOKABLE void seekBy(int milliseconds);

    static QString timeText(qint64 milliseconds);

signals:
    void playerChanged();
    void changed();

private:
    qint64 read(const char* name) const;

    QPointer<QObject> m_player;
    QMetaObject::Connection m_position;
    QMetaObject::Connection m_duration;
};
