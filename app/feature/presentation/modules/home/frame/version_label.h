#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The version line of the user menus: "Version 1.2.3", and " - <environment>" after it when
// the configured environment is not a production one.
class VersionLabel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString text(const QString& word, const QString& version,
                                    const QString& environment);
    // With the installed version and the configured environment.
    Q_INVOKABLE static QString current(const QString& word);
};
