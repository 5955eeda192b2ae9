/*
 * Holds the state behind the sign-in fields and hands valid credentials to the login holder. The
 * history read runs detached and fills the remembered e-mail later, through its own signal; the
 * other flags share changed(). The e-mail's validity is written from outside through its property,
 * the password's also by checkPassword().
 */
#include "flow/login_form.h"

#include "core/configs/environment.h"
#include "core/services/package_version.h"
#include "cubits/login/login_cubit.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/usecases/auth/get_login_history_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

#include "core/utils/detached_task.h"

#include <QPointer>
#include <functional>

namespace {

// The form is held by a QPointer because it may be destroyed while the read is pending; the result
// is then dropped. The use case is held by reference and has to outlive the read.
QCoro::Task<> loginFormReadHistory(QPointer<LoginForm> form, GetLoginHistoryUseCase& history,
                                   std::function<void(LoginForm&, QString)> apply) {
    const std::optional<LoginHistoryEntity> last = co_await history.invoke();
    if (form)
        apply(*form, last ? last->email.value_or(QString()) : QString());
}

} // namespace

LoginForm::LoginForm(QObject* parent)
    : LoginForm(di().get<GetLoginHistoryUseCase>(), parent) {}

LoginForm::LoginForm(GetLoginHistoryUseCase& history, QObject* parent)
    : QObject(parent)
    , m_history(history) {}

void LoginForm::initialHistoryLogin() {
    // Written inside a member function, the lambda may set the private field that the free
    // coroutine cannot reach.
    runDetached(loginFormReadHistory(this, m_history, [](LoginForm& form, QString email) {
        form.m_rememberedEmail = std::move(email);
        emit form.rememberedEmailChanged();
    }));
}

void LoginForm::checkPassword(const QString& password) {
    m_passwordValid = !password.isEmpty();
    m_passwordError = m_passwordValid ? QString() : auth_texts::text("validate_required");
    emit changed();
}

bool LoginForm::isFormValid(const QString& email, const QString& password) const {
    return !email.isEmpty() && !password.isEmpty() && m_emailValid && m_passwordValid;
}

bool LoginForm::submit(LoginCubit* login, const QString& email, const QString& password) {
    if (email.isEmpty() || password.isEmpty()) {
        emit effect(Effect::toastError(auth_texts::text("auth_login_fields_empty")));
        return false;
    }
    if (!isFormValid(email, password) || !login) {
        // Both texts are filled here, so this marks the password valid and clears its error; the
        // call still starts no sign-in.
        checkPassword(password);
        return false;
    }
    login->postLogin(email, password);
    return true;
}

QString LoginForm::versionLabel() {
    QString label =
        auth_texts::text("home_version") + QLatin1Char(' ') + PackageVersion::instance().version();
    const QString name = ::environment().name();
    // A name that merely contains "production" also hides the suffix, and the match is
    // case-sensitive: "staging" gives " - staging".
    if (!name.contains(QLatin1String("production")))
        label += QStringLiteral(" - ") + name;
    return label;
}
