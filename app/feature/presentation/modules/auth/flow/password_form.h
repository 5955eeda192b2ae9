#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ChangePasswordCubit;

// The change-password and set-password forms' rules: the checklist of the new password
// (length, capital letter, digit, special character, confirmation), each field's validity as
// the field last reported it, and the gate of Save, which sends only valid input and answers
// anything else with the "Invalid data" toast.
class PasswordForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lengthMark READ lengthMark NOTIFY changed)
    Q_PROPERTY(int capitalMark READ capitalMark NOTIFY changed)
    Q_PROPERTY(int digitMark READ digitMark NOTIFY changed)
    Q_PROPERTY(int specialMark READ specialMark NOTIFY changed)
    Q_PROPERTY(int matchMark READ matchMark NOTIFY changed)
    Q_PROPERTY(bool oldPasswordValid MEMBER m_oldValid NOTIFY changed)
    Q_PROPERTY(bool passwordValid MEMBER m_passwordValid NOTIFY changed)
    Q_PROPERTY(bool confirmationValid MEMBER m_confirmationValid NOTIFY changed)
public:
    // A checklist row: not looked at yet, met, or not met.
    enum Mark { None, Passed, Failure };
    Q_ENUM(Mark)

    using QObject::QObject;

    // The old password plays no part in the checklist.
    Q_INVOKABLE void oldPasswordEdited(const QString& text);
    // Every rule follows the new text, and the match follows it against the confirmation.
    Q_INVOKABLE void passwordEdited(const QString& text);
    // Only the match follows the confirmation.
    Q_INVOKABLE void confirmationEdited(const QString& text);

    // Save of the change form: true when the change was sent.
    Q_INVOKABLE bool changePassword(ChangePasswordCubit* holder);
    // Save of the set form (activation or reset link): true when it was sent.
    Q_INVOKABLE bool setPassword(ChangePasswordCubit* holder, const QString& token, bool isNew);

    // The toast text of a refusal: the backend's lower-case rule in the user's words.
    Q_INVOKABLE static QString failureText(const QString& message);

    int lengthMark() const { return m_length; }
    int capitalMark() const { return m_capital; }
    int digitMark() const { return m_digit; }
    int specialMark() const { return m_special; }
    int matchMark() const { return m_match; }

signals:
    void changed();
    // A toast for the page to show.
    void effect(const Effect& effect);

private:
    bool refused(ChangePasswordCubit* holder, bool extraRule);

    QString m_old;
    QString m_password;
    QString m_confirmation;
    int m_length = None;
    int m_capital = None;
    int m_digit = None;
    int m_special = None;
    int m_match = None;
    bool m_oldValid = false;
    bool m_passwordValid = false;
    bool m_confirmationValid = false;
};
