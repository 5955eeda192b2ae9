#pragma once

#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A sign-in: init, loading, success with the reply's user (none when it had none), or failed
// with the text to show.
struct LoginState {
    Q_GADGET
    QML_VALUE_TYPE(loginState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
public:
    enum Kind { init = 0, loading_ = 1, success = 2, failed = 3 };

    int kind = init;
    std::optional<UserEntity> user;
    QString message;

    bool loading() const { return kind == loading_; }
    static LoginState of(int kind) {
        LoginState state;
        state.kind = kind;
        return state;
    }
    bool operator==(const LoginState&) const = default;
};
