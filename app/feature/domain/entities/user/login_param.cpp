/*
 * Builds the JSON body of the sign-in request from the two credentials.
 */
#include "feature/domain/entities/user/login_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject LoginParam::toJson() const {
    return {{"email"_L1, email}, {"password"_L1, password}};
}
