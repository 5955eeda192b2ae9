/*
 * Turns a running time into the badge's tilt by wrapping it into one cycle, folding the way back
 * and easing the result.
 */
#include "thread/chat_assist_motion.h"

#include <QEasingCurve>
#include <QPointF>

namespace {

QEasingCurve swingCurve() {
    // Slow at both ends, as a pendulum at its turning points.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

void ChatAssistMotion::setElapsed(int elapsed) {
    if (elapsed == m_elapsed)
        return;
    m_elapsed = elapsed;
    emit elapsedChanged();
}

double ChatAssistMotion::angleAt(qint64 elapsedMs) {
    static const QEasingCurve curve = swingCurve();
    // The second modulo brings negative times into range: -100 becomes 1100.
    const qint64 inCycle = ((elapsedMs % (2 * swingMs)) + 2 * swingMs) % (2 * swingMs);
    // At 900 ms this gives 300 / 600 = 0.5, the upright middle.
    const double forward =
        inCycle <= swingMs ? double(inCycle) / swingMs : double(2 * swingMs - inCycle) / swingMs;
    return -10.0 + 20.0 * curve.valueForProgress(forward);
}
