#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>
#include <chrono>

class QNetworkAccessManager;

// Reachable when a GET of the probe address answers 200 within 3 s. Without an address
// (not configured) the network counts as reachable: nothing is announced lost that nobody
// could check.
class HttpConnectivityProbe {
public:
    static constexpr std::chrono::seconds timeout{3};

    HttpConnectivityProbe(QNetworkAccessManager& network, QUrl address);

    QCoro::Task<bool> operator()() const;

private:
    QNetworkAccessManager* m_network;
    QUrl m_address;
};
