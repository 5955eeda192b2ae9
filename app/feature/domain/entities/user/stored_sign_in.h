#pragma once

#include "feature/domain/entities/user/user_entity.h"

#include <QString>
#include <optional>

// What a successful sign-in leaves on this machine.
struct StoredSignIn {
    QString token;
    std::optional<QString> refreshToken;
    // None is kept as no user.
    std::optional<UserEntity> user;
    QString deviceId;
};
