#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

// The thread's row (a delegate of the thread's list `view`) that shows the text `content`.
inline QQuickItem* threadRowShowing(QQuickItem* view, const QString& content) {
    auto* list = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!list)
        return nullptr;
    for (QQuickItem* row : list->childItems()) {
        if (!row->isVisible())
            continue;
        for (QQuickItem* part : row->findChildren<QQuickItem*>())
            if (part->isVisible() && part->property("text").toString() == content)
                return row;
    }
    return nullptr;
}

// Whether the row showing `content` lies wholly inside the part of the list a user sees: within
// the list's own bounds, and above `cover` (a panel drawn at the list's bottom) when shown.
inline bool threadRowWhollyShown(QQuickItem* view, const QString& content,
                                 QQuickItem* cover = nullptr) {
    QQuickItem* row = threadRowShowing(view, content);
    if (!row)
        return false;
    QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    if (cover && cover->isVisible() && cover->height() > 0)
        seen.setBottom(qMin(seen.bottom(), cover->mapToScene(QPointF(0, 0)).y()));
    const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    return seen.contains(shown);
}
