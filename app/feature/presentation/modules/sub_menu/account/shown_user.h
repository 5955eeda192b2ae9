#pragma once

#include "cubits/verify_user/verify_user_cubit.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AccountHelper;

// The signed-in user as the header, the drawer and the welcome check show it: the user cached
// on this machine, followed as it changes, and replaced by what `verifier` publishes (the user
// the backend confirmed, or the fallback of a failed check). The role label is in the root's
// language.
class ShownUser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VerifyUserCubit* verifier READ verifier WRITE setVerifier NOTIFY verifierChanged)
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

    VerifyUserCubit* verifier() const;
    void setVerifier(VerifyUserCubit* verifier);

    // Starts again from the cached user (the drawer does at every opening).
    Q_INVOKABLE void resetToCached();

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
    void verifierChanged();

private:
    void show(std::optional<UserEntity> user);
    void onVerified();

    AccountHelper& m_account;
    QPointer<VerifyUserCubit> m_verifier;
    std::optional<UserEntity> m_user;
};
