/*
 * Keeps the texts and checklist marks of the password forms and decides whether Save may send. The
 * edit methods compute the marks, while the three validity flags are written from outside through
 * their properties; Save combines both and recomputes neither.
 */
#include "flow/password_form.h"

#include "core/utils/custom_validate.h"
#include "cubits/change_password/change_password_cubit.h"
#include "flow/auth_texts.h"
#include "flow/forgot_password_form.h"

namespace {

// Never gives None, so a row leaves None with the first edit that concerns it and does not return
// to it.
int markOf(bool met) {
    return met ? PasswordForm::Passed : PasswordForm::Failure;
}

} // namespace

void PasswordForm::oldPasswordEdited(const QString& text) {
    m_old = text;
}

void PasswordForm::passwordEdited(const QString& text) {
    m_password = text;
    // Compared even while the confirmation is still empty: typing "Ab1" first gives Failure until
    // the confirmation is "Ab1" too.
    m_match = markOf(text == m_confirmation);
    const CustomValidate::PasswordRules met = CustomValidate::passwordRules(text);
    m_length = markOf(met.length);
    m_capital = markOf(met.capitalLetter);
    m_digit = markOf(met.digit);
    m_special = markOf(met.specialCharacter);
    emit changed();
}

void PasswordForm::confirmationEdited(const QString& text) {
    m_confirmation = text;
    m_match = markOf(text == m_password);
    emit changed();
}

bool PasswordForm::refused(ChangePasswordCubit* holder, bool extraRule) {
    // Of the marks only the match counts here; length, capital, digit and special character matter
    // only as far as the field's own validity reflects them. A running request is refused with the
    // same toast.
    const bool valid = holder && m_passwordValid && m_confirmationValid && m_match == Passed &&
                       extraRule && !holder->state().loading();
    if (!valid)
        emit effect(Effect::toastError(auth_texts::text("account_invalid_data")));
    return !valid;
}

bool PasswordForm::changePassword(ChangePasswordCubit* holder) {
    // The new password must differ from the old one. Past this check the holder is known to be
    // non-null.
    if (refused(holder, m_oldValid && m_password != m_old))
        return false;
    holder->changePassword(m_old, m_password, m_confirmation);
    return true;
}

bool PasswordForm::setPassword(ChangePasswordCubit* holder, const QString& token, bool isNew) {
    if (refused(holder, true))
        return false;
    holder->setPassword(m_password, m_confirmation, token, isNew);
    return true;
}

QString PasswordForm::failureText(const QString& message) {
    return ForgotPasswordForm::failureText(message);
}
