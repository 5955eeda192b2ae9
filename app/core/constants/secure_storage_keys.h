#pragma once

#include <QString>
#include <QStringList>

// Keys of the values this app keeps in the operating system's secure store.
namespace SecureStorageKeys {

inline const QString secureStorageKeyJwt = QStringLiteral("jwtKey");
inline const QString refreshTokenKey = QStringLiteral("refreshTokenKey");
inline const QString loginUserKey = QStringLiteral("loginUserKey");
inline const QString secureStorageKeyFCMToken = QStringLiteral("fcmTokenKey");
inline const QString loginHistory = QStringLiteral("loginHistory");
inline const QString environmentName = QStringLiteral("wvrkretlimg");
inline const QString hostUrl = QStringLiteral("qnqzedhumisly");

// Every key above. The secure store cannot list its entries, so wiping it means deleting
// each key the app has ever used.
inline QStringList all() {
    return {secureStorageKeyJwt, refreshTokenKey, loginUserKey, secureStorageKeyFCMToken,
            loginHistory,        environmentName, hostUrl};
}

} // namespace SecureStorageKeys
