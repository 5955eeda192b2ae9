#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where the first set-up stands: the introduction card or the wizard, the wizard's step, the
// name as typed, the picked picture, and whether the profile is being saved.
struct OnboardingState {
    Q_GADGET
    QML_VALUE_TYPE(onboardingState)
    Q_PROPERTY(bool introduction READ introduction)
    Q_PROPERTY(int step MEMBER step)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(bool saving MEMBER saving)
public:
    // 0 shows the introduction card; any other value the wizard.
    int stage = 0;
    int step = 0;
    QString name;
    // What the picture shows: the picked file, else the user's picture, else nothing.
    QString picture;
    bool saving = false;

    bool introduction() const { return stage == 0; }

    bool operator==(const OnboardingState&) const = default;
};
