#pragma once

#include "canned_vault.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "support/http_fixture.h"

#include <QTemporaryDir>

// The remote data source over the real endpoint catalogue and client, against the fake
// backend's seeded world, signed in as the first seed user.
class RemoteFixture {
public:
    RemoteFixture();

    // Every request matching `method` and `pattern` is answered 200 with `body`.
    void answer(const QByteArray& method, const QString& pattern, const QByteArray& body);
    // A small PNG on disk, for the uploads.
    QString imagePath() const;

    HttpFixture http;
    ApiService api{*http.client};
    CannedVault vault;
    RemoteDataSourceImpl remote{api, vault};

private:
    QTemporaryDir m_files;
};
