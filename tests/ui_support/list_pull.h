#pragma once

#include "support/appear_limit.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <cmath>
#include <functional>

// How far the pull on `list` must reach to count (0 when it has none).
inline qreal pullThreshold(const QQuickItem* list) {
    for (const QQuickItem* child : list->childItems())
        if (const QVariant threshold = child->property("threshold"); threshold.isValid())
            return threshold.toReal();
    return 0;
}

// Drags a list with the mouse the way a finger pulls it: pressed a little inside its top edge
// and moved down (`down`), or inside its bottom edge and moved up, in small steps until it is
// held out a little beyond its pull threshold, then released. `held` runs while the list is
// still held out (a screenshot, say). False when the list never got that far.
inline bool pullOnce(QQuickWindow* window, QQuickItem* list, bool down,
                     const std::function<void()>& held) {
    constexpr int step = 10;
    constexpr int maxSteps = 60;
    constexpr qreal inset = 12;
    const qreal reach = pullThreshold(list) + 10;
    // A finger pulls in a fraction of a second; these steps can take longer on a loaded
    // machine, which must not turn the press into a long press on the row under it.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int holdInterval = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(60000);
    QPoint at = list->mapToScene(QPointF(list->width() / 2, down ? inset : list->height() - inset))
                    .toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int i = 0; i < maxSteps && std::abs(list->property("verticalOvershoot").toReal()) < reach;
         ++i) {
        at.ry() += down ? step : -step;
        QTest::mouseMove(window, at);
    }
    const bool reached = std::abs(list->property("verticalOvershoot").toReal()) >= reach;
    if (held)
        held();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    hints->setMousePressAndHoldInterval(holdInterval);
    return reached;
}

// On a loaded machine the synthetic drag sometimes starts too late to reach the threshold
// before the pointer leaves the window; a pull that did not count asks for nothing, so it is
// tried again once the list is back at rest, as a user would pull again.
inline bool pullList(QQuickWindow* window, QQuickItem* list, bool down,
                     const std::function<void()>& held = {}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0 && !QTest::qWaitFor(
                               [list] {
                                   return !list->property("moving").toBool() &&
                                          list->property("verticalOvershoot").toReal() == 0;
                               },
                               appearLimitMs))
            return false;
        if (pullOnce(window, list, down, held))
            return true;
    }
    return false;
}

// The list is back at rest after a pull: neither held out nor moving.
inline bool listAtRest(const QQuickItem* list) {
    return !list->property("moving").toBool() && !list->property("dragging").toBool() &&
           list->property("verticalOvershoot").toReal() == 0;
}
