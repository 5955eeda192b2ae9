#pragma once

#include <QJsonObject>
#include <QString>
#include <utility>

// The key-value secret store, served by the fake backend beside the backend routes: one
// record, "production", read with GET "v1/secret/data/production" and the token in
// "X-Vault-Token". A missing or wrong token gets 403 {"errors": ["permission denied"]}, another
// record 404 {"errors": []}, as the real store answers. On start the record's "API_URL_CHAT"
// is the backend's own address; tests change or remove it.
struct FakeSecretStore {
    static constexpr const char* apiUrlKey = "API_URL_CHAT";

    QString token = QStringLiteral("fake-secret-store-token");
    QJsonObject values;
    // Counts up with every change a test makes through setValues.
    int version = 1;

    void setValues(QJsonObject next) {
        values = std::move(next);
        ++version;
    }
};
