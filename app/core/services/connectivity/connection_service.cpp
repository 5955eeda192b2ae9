#include "core/services/connectivity/connection_service.h"

#include "core/services/connectivity/connectivity_checker.h"

ConnectionService::ConnectionService(ConnectivityChecker& checker, QObject* parent)
    : QObject(parent)
    , m_checker(checker) {}

ConnectionService::~ConnectionService() {
    stopListening();
}

void ConnectionService::listening() {
    stopListening();
    // A checker that others watch already has its first status: the next one is a change.
    m_firstStatus = !m_checker.status().has_value();
    m_listening = true;
    connect(&m_checker, &ConnectivityChecker::statusChanged, this, &ConnectionService::onStatus);
    m_checker.addWatcher();
}

void ConnectionService::stopListening() {
    if (!m_listening)
        return;
    m_listening = false;
    disconnect(&m_checker, nullptr, this, nullptr);
    m_checker.removeWatcher();
}

void ConnectionService::onStatus(bool reachable) {
    const bool first = m_firstStatus;
    m_firstStatus = false;
    if (!reachable && !first)
        emit internetLost();
}
