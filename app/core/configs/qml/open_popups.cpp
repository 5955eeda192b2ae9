#include "core/configs/qml/open_popups.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace {

// Pop-ups hang off the object tree of the item that declares them, while pages and loaded
// items may hang only off the visual tree: both are walked.
void collectPopups(QObject* node, QSet<QObject*>& seen, QList<QObject*>& popups) {
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    if (node->inherits("QQuickPopup"))
        popups.append(node);
    for (QObject* child : node->children())
        collectPopups(child, seen, popups);
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            collectPopups(child, seen, popups);
}

} // namespace

int closeOpenPopups(QQuickWindow* window) {
    if (!window)
        return 0;
    QSet<QObject*> seen;
    QList<QObject*> popups;
    collectPopups(window->contentItem(), seen, popups);
    int closed = 0;
    for (QObject* popup : popups) {
        if (!popup->property("visible").toBool())
            continue;
        QMetaObject::invokeMethod(popup, "close");
        ++closed;
    }
    return closed;
}
