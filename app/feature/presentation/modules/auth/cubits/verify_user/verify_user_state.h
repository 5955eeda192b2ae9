#pragma once

#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The signed-in user as the backend last confirmed it: init, loading, has-data (none when
// the backend sent no user), or failed with a text and the cached user to fall back on.
struct VerifyUserState {
    Q_GADGET
    QML_VALUE_TYPE(verifyUserState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init = 0, loading_ = 1, hasData = 2, failed = 3 };

    int kind = init;
    std::optional<UserEntity> user;
    QString message;

    static VerifyUserState of(int kind) {
        VerifyUserState state;
        state.kind = kind;
        return state;
    }
    bool operator==(const VerifyUserState&) const = default;
};
