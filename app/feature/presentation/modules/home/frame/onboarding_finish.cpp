#include "frame/onboarding_finish.h"

#include "core/utils/detached_task.h"
#include "feature/domain/usecases/user/finish_on_boarding_use_case.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnboardingFinish, "pelnari.home.onboarding")

namespace {

QCoro::Task<> finishQuietly(FinishOnBoardingUseCase& finish) {
    try {
        co_await finish.invoke();
    } catch (const std::exception& error) {
        qCWarning(lcOnboardingFinish).noquote() << "finishing onboarding failed:" << error.what();
    }
}

} // namespace

OnboardingFinish::OnboardingFinish(QObject* parent)
    : OnboardingFinish(di().get<FinishOnBoardingUseCase>(), parent) {}

OnboardingFinish::OnboardingFinish(FinishOnBoardingUseCase& finish, QObject* parent)
    : QObject(parent)
    , m_finish(finish) {}

void OnboardingFinish::send() {
    runDetached(finishQuietly(m_finish));
}
