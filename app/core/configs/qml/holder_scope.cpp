#include "core/configs/qml/holder_scope.h"

#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QObject* childOfType(const QObject* owner, const QMetaObject& type) {
    for (QObject* child : owner->children())
        if (child->metaObject()->inherits(&type))
            return child;
    return nullptr;
}

QObject* holderDeclaredIn(const QObject* owner, const QMetaObject& type) {
    if (QObject* found = childOfType(owner, type))
        return found;
    // Objects declared in a Window become children of its content item.
    if (const auto* window = qobject_cast<const QQuickWindow*>(owner))
        return childOfType(window->contentItem(), type);
    return nullptr;
}

QObject* enclosing(QObject* node) {
    if (QObject* parent = node->parent())
        return parent;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        return item->parentItem() ? static_cast<QObject*>(item->parentItem()) : item->window();
    return nullptr;
}

} // namespace

QObject* findProvidedHolder(QObject* from, const QMetaObject& type) {
    for (QObject* node = from; node; node = enclosing(node))
        if (QObject* holder = holderDeclaredIn(node, type); holder && holder != from)
            return holder;
    qmlWarning(from) << "no " << type.className() << " is declared above this object";
    return nullptr;
}
