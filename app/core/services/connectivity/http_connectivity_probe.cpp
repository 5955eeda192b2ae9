/*
 * Makes one GET per call and judges by the status code alone; the network manager is not owned and
 * must outlive the probe.
 */
#include "core/services/connectivity/http_connectivity_probe.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpConnectivityProbe::HttpConnectivityProbe(QNetworkAccessManager& network, QUrl address)
    : m_network(&network)
    , m_address(std::move(address)) {}

QCoro::Task<bool> HttpConnectivityProbe::operator()() const {
    if (m_address.isEmpty())
        co_return true;
    QNetworkRequest request(m_address);
    request.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(timeout).count()));
    QNetworkReply* reply = m_network->get(request);
    co_await reply;
    // A timeout or failed connection leaves no status code, so toInt() gives 0 and the result is
    // unreachable.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    co_return status == 200;
}
