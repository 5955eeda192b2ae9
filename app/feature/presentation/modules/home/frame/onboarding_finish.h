#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class FinishOnBoardingUseCase;

// Tells the backend that the new tenant's onboarding is finished, when the welcome dialog
// closes. Nobody waits for it and its outcome is not shown: a failure only means the next
// start-up leads to onboarding again.
class OnboardingFinish : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnboardingFinish(QObject* parent = nullptr);
    OnboardingFinish(FinishOnBoardingUseCase& finish, QObject* parent = nullptr);

    Q_INVOKABLE void send();

private:
    FinishOnBoardingUseCase& m_finish;
};
