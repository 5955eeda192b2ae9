/*
 * Writes the body of a set-password request from both password texts.
 */
#include "feature/domain/entities/user/set_password_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject SetPasswordParam::toJSON() const {
    QJsonObject body{{"new_password"_L1, newPassword}, {"confirm_password"_L1, confirmPassword}};
    // A password reset leaves the key out instead of sending false.
    if (isNew)
        body.insert("is_new"_L1, true);
    return body;
}
