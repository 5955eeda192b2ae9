#pragma once

#include <QList>
#include <QPoint>
#include <QQuickItem>

// The scene point at the centre of `item` once every layout above it has placed it. A layout
// moves its children when it is polished, just before the next frame: an item that has just
// become visible can until then sit where another one is, and a click aimed at it lands there.
inline QPoint settledCentre(QQuickItem* item) {
    QList<QQuickItem*> chain;
    for (QQuickItem* up = item; up; up = up->parentItem())
        chain.prepend(up);
    for (QQuickItem* each : std::as_const(chain))
        each->ensurePolished();
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
