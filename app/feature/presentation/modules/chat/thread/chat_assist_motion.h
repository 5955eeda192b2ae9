#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The rocking of the AI badge: out from -10 to +10 degrees in 600 ms and back in the next 600,
// easing in and out at both ends. `elapsed` runs freely; the angle follows it.
class ChatAssistMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged)
    Q_PROPERTY(double angle READ angle NOTIFY elapsedChanged)
    // One swing out and back.
    Q_PROPERTY(int cycleMs READ cycleMs CONSTANT)
public:
    static constexpr int swingMs = 600;

    using QObject::QObject;

    int cycleMs() const { return 2 * swingMs; }
    int elapsed() const { return m_elapsed; }
    void setElapsed(int elapsed);
    // In degrees.
    double angle() const { return angleAt(m_elapsed); }
    static double angleAt(qint64 elapsedMs);

signals:
    void elapsedChanged();

private:
    int m_elapsed = 0;
};
