#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AccountHelper;

// The signed-in user as the header, the drawer and the welcome check show it: the user cached
// on this machine, followed as it changes. The role label is in the root's language.
class ShownUser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(int roleId READ roleId NOTIFY changed)
    Q_PROPERTY(QString roleName READ roleName NOTIFY changed)
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY changed)
    Q_PROPERTY(bool newTenant READ newTenant NOTIFY changed)
public:
    explicit ShownUser(QObject* parent = nullptr);
    ShownUser(AccountHelper& account, QObject* parent = nullptr);

    bool present() const;
    QString name() const;
    QString email() const;
    // Empty when the user has none: the view draws the default avatar.
    QString picture() const;
    int roleId() const;
    QString roleName() const;
    QStringList groupNames() const;
    bool newTenant() const;

signals:
    void changed();

private:
    AccountHelper& m_account;
};
