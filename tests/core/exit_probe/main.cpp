// Starts an application, registers a QObject singleton on the process locator, and quits. The
// singleton stands for services that use the application's objects (its event dispatcher, the
// shared network manager) until they are destroyed: destroyed after the application object,
// it aborts the process.
#include "core/services/http/network_access.h"
#include "injection/service_locator.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

class NetworkUser : public QObject {
public:
    NetworkUser()
        : m_network(&sharedNetworkAccessManager()) {
        m_heartbeat.start(1000);
    }
    ~NetworkUser() override {
        if (!QCoreApplication::instance() || !m_network)
            qFatal("a service outlived the application");
        std::puts("released before the application");
    }

private:
    QPointer<QNetworkAccessManager> m_network;
    QTimer m_heartbeat;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ServiceLocator& locator = ServiceLocator::instance();
    locator.singleton<NetworkUser>();
    locator.get<NetworkUser>();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
