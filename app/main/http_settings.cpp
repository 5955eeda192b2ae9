#include "main/http_settings.h"

#include <QSslConfiguration>
#include <QSslSocket>

void installHttpSettings() {
    if (!QSslSocket::supportsSsl())
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslConfiguration::setDefaultConfiguration(config);
}
