#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the echo probe shows: the path the backend echoed, or the failure's text.
struct EchoState {
    Q_GADGET
    QML_VALUE_TYPE(echoState)
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString error MEMBER error)
public:
    bool loading = false;
    QString text;
    QString error;

    bool operator==(const EchoState&) const = default;
};
