/*
 * Reaches a holder through Qt's meta-object system alone: `find` or `attach` stores it, then `ask`
 * and `state` work on it by name. The QPointer turns null when the holder is destroyed, so each
 * call checks it anew.
 */
#include "named_holder.h"

#include "core/configs/qml/holder_scope.h"

#include <QMetaProperty>
#include <QMetaType>

bool NamedHolder::find(QObject* from) {
    // Holders are looked up by pointer type, so "Foo" is searched as "Foo*"; an unregistered name
    // makes `find` return false.
    const QMetaType type = QMetaType::fromName(m_typeName + '*');
    const QMetaObject* meta = type.isValid() ? type.metaObject() : nullptr;
    if (!meta || !from)
        return false;
    m_holder = findProvidedHolder(from, *meta);
    return !m_holder.isNull();
}

bool NamedHolder::ask(const char* method, bool fallback) const {
    if (!m_holder)
        return fallback;
    bool answer = fallback;
    if (!QMetaObject::invokeMethod(m_holder.data(), method, Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, answer)))
        return fallback;
    return answer;
}

QVariant NamedHolder::state(const char* property) const {
    if (!m_holder)
        return {};
    const QVariant state = m_holder->property("state");
    const QMetaObject* meta = state.metaType().metaObject();
    if (!meta)
        return {};
    const int index = meta->indexOfProperty(property);
    if (index < 0)
        return {};
    return meta->property(index).readOnGadget(state.constData());
}
