#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A state holder made when something first asks for it rather than with the page: declared
// where the holder would be, it names the holder's class and wraps its declaration,
// `LazyHolder { type: "StickersCubit"; StickersCubit {} }`. The holder it makes becomes a
// child of the same owner and goes away with it.
class LazyHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type MEMBER m_type FINAL)
    Q_PROPERTY(QQmlComponent* holder MEMBER m_component FINAL)
    Q_PROPERTY(bool made READ made NOTIFY madeChanged)
    Q_CLASSINFO("DefaultProperty", "holder")
public:
    using QObject::QObject;

    bool serves(const QMetaObject& type) const;
    bool made() const { return !m_instance.isNull(); }
    // The holder, made on the first call as a child of `owner`. Null (with a warning) when the
    // declaration does not make a holder of `type`.
    QObject* instance(QObject* owner, const QMetaObject& type);

signals:
    void madeChanged();

private:
    QString m_type;
    QQmlComponent* m_component = nullptr;
    QPointer<QObject> m_instance;
};
