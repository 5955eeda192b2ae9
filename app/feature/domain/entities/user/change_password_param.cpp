/*
 * Writes the three password texts unchanged, without comparing the new one with its confirmation.
 */
#include "feature/domain/entities/user/change_password_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChangePassWordParam::toJSON() const {
    return {
        {"old_password"_L1, oldPassword},
        {"new_password"_L1, newPassword},
        {"confirm_password"_L1, confirmPassword},
    };
}
