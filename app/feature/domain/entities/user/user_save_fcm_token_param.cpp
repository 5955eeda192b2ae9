#include "feature/domain/entities/user/user_save_fcm_token_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject UserSaveFCMTokenParam::toJson() const {
    return {{"user_id"_L1, userId}, {"fcm_token"_L1, fcmToken}, {"device_id"_L1, deviceId}};
}
