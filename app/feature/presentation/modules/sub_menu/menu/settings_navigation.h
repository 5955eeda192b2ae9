#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Opens the settings on phones: the settings page goes onto the root navigator with the
// signed-in user's SettingsCubit, the one provided to `from` (the drawer itself: its
// parent item is the window's overlay, where no holder is declared).
class SettingsNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QString settingsRoute();
    // False without a root navigator.
    Q_INVOKABLE static bool open(QObject* from);
};
