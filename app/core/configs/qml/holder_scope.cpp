/*
 * Searches upward from an object for the nearest holder of a given type. At each level the direct
 * children are tried, and for a window those of its content item too; if none fits, the search
 * moves to the enclosing object until the chain ends.
 */
#include "core/configs/qml/holder_scope.h"

#include "core/configs/qml/lazy_holder.h"

#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// A holder declared lazily is made here, the first time it is asked for.
QObject* childOfType(QObject* owner, const QMetaObject& type) {
    // Children are tried in order and the first match wins, whether ready-made or lazy.
    for (QObject* child : owner->children()) {
        if (child->metaObject()->inherits(&type))
            return child;
        if (auto* lazy = qobject_cast<LazyHolder*>(child); lazy && lazy->serves(type))
            return lazy->instance(owner, type);
    }
    return nullptr;
}

QObject* holderDeclaredIn(QObject* owner, const QMetaObject& type) {
    if (QObject* found = childOfType(owner, type))
        return found;
    // Objects declared in a Window become children of its content item.
    if (auto* window = qobject_cast<QQuickWindow*>(owner))
        return childOfType(window->contentItem(), type);
    return nullptr;
}

QObject* enclosing(QObject* node) {
    if (QObject* parent = node->parent())
        return parent;
    // Reached only without an object parent; an item with no visual parent leads to its window.
    if (auto* item = qobject_cast<QQuickItem*>(node))
        return item->parentItem() ? static_cast<QObject*>(item->parentItem()) : item->window();
    return nullptr;
}

} // namespace

QObject* findProvidedHolder(QObject* from, const QMetaObject& type) {
    // An object never gets itself as its holder: that match is skipped and the search goes on one
    // level up.
    for (QObject* node = from; node; node = enclosing(node))
        if (QObject* holder = holderDeclaredIn(node, type); holder && holder != from)
            return holder;
    qmlWarning(from) << "no " << type.className() << " is declared above this object";
    return nullptr;
}
