/*
 * Builds the profile update body.
 */
#include "feature/domain/entities/user/update_profile_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject UpdateProfileParam::toJSON() const {
    QJsonObject body{{"name"_L1, name}, {"picture"_L1, json::value(picture)}};
    // Unset and false both leave the key out, so is_onboard is never sent as false.
    if (isOnboard.value_or(false))
        body.insert("is_onboard"_L1, true);
    return body;
}
