#include "feature/domain/entities/user/user_save_fcm_token_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject UserSaveFCMTokenParam::toJson() const {
    // No push token (this platform has none) is sent as null.
    const QJsonValue token =
        fcmToken.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(fcmToken);
    return {{"user_id"_L1, userId}, {"fcm_token"_L1, token}, {"device_id"_L1, deviceId}};
}
