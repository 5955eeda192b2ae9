#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ChangePasswordCubit;

// The password-reset request form's rules: the e-mail it starts with, what Send does (a toast
// for an empty or invalid e-mail, otherwise the request) and how a refusal is shown.
class ForgotPasswordForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool emailValid MEMBER m_emailValid NOTIFY changed)
public:
    using QObject::QObject;

    // The given e-mail when it is a valid address (the form then starts valid), else empty.
    Q_INVOKABLE QString autoInputEmail(const QString& email);
    // True when the request was sent.
    Q_INVOKABLE bool send(ChangePasswordCubit* holder, const QString& email);
    // The toast text of a refused request.
    Q_INVOKABLE static QString failureText(const QString& message);

signals:
    void changed();
    // A toast for the page to show.
    void effect(const Effect& effect);

private:
    bool m_emailValid = false;
};
