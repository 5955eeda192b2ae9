#pragma once

#include "core/services/http/network_access.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QStringList>

// The replies the app's shared network manager has received since this was made, by path as
// the fake backend names it ("changelogs"). An answer that changes nothing leaves no trace in
// a holder: a test waits for the reply itself before it checks that nothing came of it.
class ReceivedReplies {
public:
    ReceivedReplies() {
        QObject::connect(
            &sharedNetworkAccessManager(), &QNetworkAccessManager::finished, &m_context,
            [this](QNetworkReply* reply) { m_paths.append(reply->url().path().mid(1)); });
    }

    qsizetype to(const QString& path) const { return m_paths.count(path); }

private:
    QObject m_context;
    QStringList m_paths;
};
