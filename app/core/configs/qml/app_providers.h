#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The state holders that the app root provides to every page for the life of the process.
// The root sets them once it has created them; pages read them from here.
class AppProviders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* languageCubit READ languageCubit WRITE setLanguageCubit NOTIFY changed)
    Q_PROPERTY(QObject* themeCubit READ themeCubit WRITE setThemeCubit NOTIFY changed)
public:
    static AppProviders& instance();
    static AppProviders* create(QQmlEngine*, QJSEngine*);

    QObject* languageCubit() const { return m_languageCubit; }
    void setLanguageCubit(QObject* cubit);
    QObject* themeCubit() const { return m_themeCubit; }
    void setThemeCubit(QObject* cubit);

signals:
    void changed();

private:
    // One instance for the process: QML takes it from create(), never from a constructor.
    AppProviders() = default;
    QPointer<QObject> m_languageCubit;
    QPointer<QObject> m_themeCubit;
};
