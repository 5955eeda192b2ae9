#pragma once

#include "fake_backend.h"

#include <QSignalSpy>
#include <memory>

class BaseApiService;

// The fake backend with one signed-in user, and the service locator's API client (the one
// QML-created holders take) pointed at it. Retries do not wait.
class KitBackend {
public:
    KitBackend();

    BaseApiService& api();
    // Waits until `count` more replies have reached the client since the last call.
    bool waitForReplies(int count);

    FakeBackend backend;

private:
    std::unique_ptr<QSignalSpy> m_finished;
    int m_seen = 0;
};
