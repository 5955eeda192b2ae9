#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class SettingsCubit;

// What the settings page of phones opens with: its route, and the signed-in user's
// SettingsCubit, the one provided to `from` (the drawer itself: its parent item is the
// window's overlay, where no holder is declared).
class SettingsNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString settingsRoute();
    Q_INVOKABLE static SettingsCubit* settingsFor(QObject* from);
};
