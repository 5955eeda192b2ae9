/*
 * Guards the password-reset request. The address is passed in on each call, while its validity is
 * a flag that autoInputEmail() sets and the page can also write through the emailValid property.
 */
#include "flow/forgot_password_form.h"

#include "core/utils/custom_validate.h"
#include "cubits/change_password/change_password_cubit.h"
#include "flow/auth_texts.h"

QString ForgotPasswordForm::autoInputEmail(const QString& email) {
    m_emailValid = !email.isEmpty() && CustomValidate::emailRegExp().match(email).hasMatch();
    emit changed();
    return m_emailValid ? email : QString();
}

bool ForgotPasswordForm::send(ChangePasswordCubit* holder, const QString& email) {
    if (email.isEmpty()) {
        emit effect(Effect::toastError(auth_texts::text("auth_forgot_email_empty")));
        return false;
    }
    // The flag is not recomputed from the argument, so emailValid has to follow the field's text
    // before Send.
    if (!m_emailValid) {
        emit effect(Effect::toastError(auth_texts::text("validate_email_invalid")));
        return false;
    }
    // A missing holder or a request still running ends without a toast.
    if (!holder || holder->state().loading())
        return false;
    holder->requestForgotPassword(email);
    return true;
}

QString ForgotPasswordForm::failureText(const QString& message) {
    if (message.contains(QLatin1String("least one lowercase letter")))
        return auth_texts::text("auth_forgot_lowercase");
    return message;
}
