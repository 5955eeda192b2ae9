/*
 * Filters the window's pointer events before the window handles them. ModalLayer items keep the
 * count of shown layers; while it is above zero, presses pass through and the latest is recorded.
 * The first press after the count returns to zero is compared with that record and, if it is close
 * enough, is swallowed along with the events that follow until release.
 */
#include "core/configs/qml/modal_press_shield.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTouchEvent>

ModalPressShield* ModalPressShield::of(QQuickWindow* window) {
    if (!window)
        return nullptr;
    if (auto* shield = window->findChild<ModalPressShield*>(QString(), Qt::FindDirectChildrenOnly))
        return shield;
    return new ModalPressShield(window);
}

ModalPressShield::ModalPressShield(QQuickWindow* window)
    : QObject(window) {
    window->installEventFilter(this);
}

bool ModalPressShield::swallowsPress(quint64 time, QPointF position, bool touch) {
    if (m_shownLayers > 0) {
        m_layerTookLastPress = true;
        m_lastPressTime = time;
        m_lastPressPosition = position;
        return false;
    }
    if (!m_layerTookLastPress)
        return false;
    // The record serves one comparison only, so a third quick press goes through.
    m_layerTookLastPress = false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const int distance =
        touch ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    const QPointF moved = position - m_lastPressPosition;
    // The first test keeps the unsigned subtraction from wrapping. Distance is the larger axis
    // offset: a move of (3, 4) counts as 4.
    return time >= m_lastPressTime &&
           time - m_lastPressTime <= quint64(hints->mouseDoubleClickInterval()) &&
           qMax(qAbs(moved.x()), qAbs(moved.y())) <= distance;
}

bool ModalPressShield::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        // A further button pressed during a swallowed click belongs to it.
        if (m_swallowing)
            return true;
        const auto* press = static_cast<QPointerEvent*>(event);
        if (press->points().isEmpty())
            return false;
        m_swallowing =
            swallowsPress(press->timestamp(), press->points().constFirst().scenePosition(),
                          event->type() == QEvent::TouchBegin);
        return m_swallowing;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return m_swallowing;
    case QEvent::MouseButtonRelease:
        if (!m_swallowing)
            return false;
        // With two buttons held, the first release leaves the other in buttons(), so swallowing
        // lasts until the last one is up.
        m_swallowing = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        return true;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        // Copied before the reset, so the closing event of a swallowed touch is swallowed too.
        const bool swallowed = m_swallowing;
        m_swallowing = false;
        return swallowed;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
