#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The entries of the settings menu (MenuSettingEnum positions) and their labels. The
// environment entry points the program at another backend, so only developer builds offer it.
class SettingsMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

#ifdef NDEBUG
    static constexpr bool developerBuild = false;
#else
    static constexpr bool developerBuild = true;
#endif

    static QList<int> entries(bool developer = developerBuild);
    // The entries of this build, as a menu's model. Plain variants: compiled QML did not
    // take a list of ints from a method with a default argument.
    Q_INVOKABLE static QVariantList shownEntries();
    Q_INVOKABLE static QString label(int entry);
};
