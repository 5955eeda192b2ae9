/*
 * Makes peer-certificate verification the process default for TLS on a pool thread, while
 * coroutines wait for the result through one shared waiting room.
 */
#include "main/http_settings.h"

#include "core/utils/waiting_room.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThreadPool>

void installHttpSettings() {
    if (!QSslSocket::supportsSsl())
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QSslConfiguration::setDefaultConfiguration(config);
}

namespace {

WaitingRoom& httpSettingsRoom() {
    static WaitingRoom room;
    return room;
}

} // namespace

void startInstallingHttpSettings() {
    static bool started = false;
    if (std::exchange(started, true))
        return;
    QThreadPool::globalInstance()->start([] {
        installHttpSettings();
        // Queued to the application object, so finish() runs in that object's thread and not on
        // the pool thread. The waiters go on only once its event loop runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { httpSettingsRoom().finish(true); },
            Qt::QueuedConnection);
    });
}

QCoro::Task<> httpSettingsInstalled() {
    startInstallingHttpSettings();
    co_await httpSettingsRoom().wait();
}
