#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GetLoginHistoryUseCase;
class LoginCubit;

// The sign-in form's rules: the remembered e-mail, the password check, and what a submit
// does (an error toast for an empty field, a sign-in for a valid form, otherwise only the
// password check). The layouts bind to it and report their fields' edits.
class LoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rememberedEmail READ rememberedEmail NOTIFY rememberedEmailChanged)
    Q_PROPERTY(bool emailValid MEMBER m_emailValid NOTIFY changed)
    Q_PROPERTY(bool passwordValid READ passwordValid NOTIFY changed)
    Q_PROPERTY(bool passwordVisible MEMBER m_passwordVisible NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
public:
    explicit LoginForm(QObject* parent = nullptr);
    explicit LoginForm(GetLoginHistoryUseCase& history, QObject* parent = nullptr);

    const QString& rememberedEmail() const { return m_rememberedEmail; }
    bool passwordValid() const { return m_passwordValid; }
    const QString& passwordError() const { return m_passwordError; }

    // Reads the e-mail of the last sign-in (empty when there is none).
    Q_INVOKABLE void initialHistoryLogin();
    // The password field changed: non-empty is valid, empty shows "Field tidak boleh kosong".
    Q_INVOKABLE void checkPassword(const QString& password);
    Q_INVOKABLE bool isFormValid(const QString& email, const QString& password) const;
    // The submit of the layouts: true when a sign-in was started.
    Q_INVOKABLE bool submit(LoginCubit* login, const QString& email, const QString& password);

    // "Versi 1.2.3", with " - <environment>" outside production.
    Q_INVOKABLE static QString versionLabel();

signals:
    void changed();
    // A toast for the page to show.
    void effect(const Effect& effect);
    void rememberedEmailChanged();

private:
    GetLoginHistoryUseCase& m_history;
    QString m_rememberedEmail;
    bool m_emailValid = true;
    bool m_passwordValid = false;
    bool m_passwordVisible = false;
    QString m_passwordError;
};
