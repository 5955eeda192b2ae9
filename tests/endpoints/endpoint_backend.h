#pragma once

#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "support/http_fixture.h"

#include <QTemporaryDir>
#include <memory>

// The backend the endpoint cases run against: the in-process fake backend, or a real one
// named by PELNARI_TEST_BASE_URL with PELNARI_TEST_EMAIL and PELNARI_TEST_PASSWORD.
class EndpointBackend {
public:
    EndpointBackend();
    ~EndpointBackend();

    // True when the environment names a real backend.
    static bool isExternal();

    // Signed in, with a fresh seeded world when it is the fake one.
    void start();
    void stop();

    ApiService& api() { return *m_api; }
    const EndpointWorld& world() const { return m_world; }
    // The fake backend; nullptr for a real one.
    FakeBackend* fake() { return m_fixture ? &m_fixture->backend : nullptr; }
    HttpFixture* fixture() { return m_fixture.get(); }

private:
    void startExternal();
    void discoverWorld();

    QTemporaryDir m_files;
    QString m_imagePath;
    std::unique_ptr<HttpFixture> m_fixture;
    MemoryTokenStore m_tokens;
    std::unique_ptr<BaseApiService> m_client;
    std::unique_ptr<ApiService> m_api;
    EndpointWorld m_world;
};
