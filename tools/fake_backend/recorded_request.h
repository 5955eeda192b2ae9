#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// One request as the fake backend received it. The paths have no leading "/"; the query is
// the raw, still encoded text after "?".
struct RecordedRequest {
    QByteArray method;
    // Decoded, so "a%2Fb" reads "a/b"; encodedPath keeps the segments apart.
    QString path;
    QByteArray encodedPath;
    QByteArray query;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    std::optional<QByteArray> header(const QByteArray& name) const;
    QJsonDocument bodyJson() const { return QJsonDocument::fromJson(body); }
};
