#pragma once

#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Where the signed-in user goes at start-up: init, loading, success (the cached user, none
// when nobody is signed in), onboarding, home, or failed. A failure keeps its text and
// whether the backend (or the transport) caused it, with the reply's status if any.
struct GenerateUserState {
    Q_GADGET
    QML_VALUE_TYPE(generateUserState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init = 0, loading_ = 1, success = 2, onBoarding = 3, onHome = 4, failed = 5 };

    int kind = init;
    std::optional<UserEntity> user;
    QString message;
    // A failure that came as the backend's error; its status when the reply had one.
    bool serverFailure = false;
    std::optional<int> statusCode;

    static GenerateUserState of(int kind) {
        GenerateUserState state;
        state.kind = kind;
        return state;
    }
    bool operator==(const GenerateUserState&) const = default;
};
