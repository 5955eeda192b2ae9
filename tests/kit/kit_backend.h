#pragma once

#include "support/http_fixture.h"

#include <QSignalSpy>
#include <memory>

class BaseApiService;

// The shared HTTP fixture (the seeded fake backend, the first seed user signed in), and the
// service locator's API client, the one QML-created holders take, pointed at it with the same
// session. Retries do not wait.
class KitBackend {
public:
    KitBackend();

    BaseApiService& api();
    // Waits until `count` more replies have reached the client since the last call.
    bool waitForReplies(int count);

    HttpFixture http;
    FakeBackend& backend = http.backend;

private:
    std::unique_ptr<QSignalSpy> m_finished;
    int m_seen = 0;
};
