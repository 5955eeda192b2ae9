/*
 * Builds the wrapped declaration on demand and remembers the result in a guarded pointer, which
 * turns null if the owner destroys the holder. An object is published and signalled only after it
 * has completed and passed the class check.
 */
#include "core/configs/qml/lazy_holder.h"

#include <QQmlContext>
#include <QQmlInfo>

bool LazyHolder::serves(const QMetaObject& type) const {
    return m_type == QLatin1String(type.className());
}

QObject* LazyHolder::instance(QObject* owner, const QMetaObject& type) {
    if (m_instance)
        return m_instance;
    if (!m_component) {
        qmlWarning(this) << "declares no " << type.className();
        return nullptr;
    }
    // Uses this declaration's own context, so the ids around it resolve inside the holder.
    QObject* made = m_component->beginCreate(qmlContext(this));
    if (!made) {
        qmlWarning(this) << m_component->errorString();
        return nullptr;
    }
    // Owned before it completes, so that what it asks for while completing finds its scope.
    made->setParent(owner);
    m_component->completeCreate();
    if (!made->metaObject()->inherits(&type)) {
        qmlWarning(this) << "makes a " << made->metaObject()->className() << ", not a "
                         << type.className();
        delete made;
        return nullptr;
    }
    m_instance = made;
    emit madeChanged();
    return made;
}
