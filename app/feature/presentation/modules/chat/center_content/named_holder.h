#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

// A state holder that the conversation column uses but cannot name in C++: the home frame's
// holders (Pelnari.Home builds on this module) and holders of other inbox areas. It is found
// in the QML tree by its registered type name, its operations are called by name and its
// state is read by property name. A holder that is not provided leaves every call a no-op.
class NamedHolder {
public:
    explicit NamedHolder(QByteArray typeName)
        : m_typeName(std::move(typeName)) {}

    // The nearest provided holder of this type above `from`; false when there is none.
    bool find(QObject* from);
    void attach(QObject* holder) { m_holder = holder; }
    QObject* get() const { return m_holder; }
    explicit operator bool() const { return !m_holder.isNull(); }

    // Calls a method taking no argument or the given ones; false when there is no holder or
    // no such method.
    template <typename... Args>
    bool call(const char* method, Args&&... args) const {
        if (!m_holder)
            return false;
        return QMetaObject::invokeMethod(m_holder.data(), method, Qt::DirectConnection,
                                         std::forward<Args>(args)...);
    }
    // A method that answers a bool; `fallback` without a holder.
    bool ask(const char* method, bool fallback = false) const;
    // A property of the holder's current state; invalid without a holder or such a property.
    QVariant state(const char* property) const;

private:
    QByteArray m_typeName;
    QPointer<QObject> m_holder;
};
