#pragma once

class QNetworkAccessManager;

// The one long-lived network manager of the process, made on first use and owned by the
// application object. Never destroy it from a reply handler.
QNetworkAccessManager& sharedNetworkAccessManager();
