#pragma once

#include "fake_backend.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

// A seeded fake backend on 127.0.0.1 and a plain network client signed in to it.
class BackendClient {
public:
    struct Exchange {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray contentType;
        QByteArray body;
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };

    static const QString email;
    static const QString password;

    // Starts a backend from the project's seed; false when it did not start.
    bool start();
    FakeBackend& backend() { return *m_backend; }

    // Signs in as the seeded owner and keeps the token for `send`.
    QByteArray signIn();
    const QByteArray& token() const { return m_token; }

    Exchange send(const QByteArray& method, const QString& path, const QByteArray& body = {},
                  std::optional<QByteArray> token = std::nullopt,
                  const QByteArray& contentType = "application/json");
    Exchange get(const QString& path) { return send("GET", path); }
    Exchange sendJson(const QByteArray& method, const QString& path, const QJsonObject& body) {
        return send(method, path, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // A multipart/form-data body with one file part named `field`.
    static std::pair<QByteArray, QByteArray>
    multipart(const QByteArray& field, const QByteArray& fileName, const QByteArray& data);

private:
    QNetworkAccessManager m_network;
    std::unique_ptr<FakeBackend> m_backend;
    QByteArray m_token;
};
