#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The environment page: the chosen EnvironmentEnum position (-1 for none), the stored custom
// address as read at start, and whether the sign-out before the restart runs.
struct SettingEnvironmentState {
    Q_GADGET
    QML_VALUE_TYPE(settingEnvironmentState)
    Q_PROPERTY(int selected MEMBER selected)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool signingOut MEMBER signingOut)
public:
    int selected = -1;
    QString url;
    bool signingOut = false;

    bool operator==(const SettingEnvironmentState&) const = default;
};
