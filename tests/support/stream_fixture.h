#pragma once

#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/http/network_access.h"
#include "core/services/sse/sse_manager.h"
#include "support/http_fixture.h"
#include "support/manual_clock.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <memory>

// The fake backend with a signed-in session, a test clock, a scriptable network status and
// an event-stream manager pointed at the backend.
struct StreamFixture {
    StreamFixture() {
        http.signIn();
        connectivity = std::make_unique<ConnectivityChecker>(
            [this]() -> QCoro::Task<bool> { co_return networkUp; }, clock);
        manager = std::make_unique<SseManager>(dependencies());
        stream = manager.get();
    }

    SseDependencies dependencies() {
        SseDependencies deps;
        deps.network = &sharedNetworkAccessManager();
        deps.token = [this] { return http.tokens.getToken(); };
        deps.baseUrl = [url = http.backend.baseUrl().toString()] { return url; };
        deps.clock = &clock;
        deps.connectivity = connectivity.get();
        return deps;
    }

    int streamRequests() const {
        return static_cast<int>(
            http.backend.requestsTo(QStringLiteral("chat/session/list/stream")).size());
    }
    // Waits (events only, never a fixed time) until the manager is in `state`.
    bool reaches(SseConnectionState state) {
        return QTest::qWaitFor([&] { return stream->connectionState() == state; }, 10000);
    }
    bool streamsOpen(int count) {
        return QTest::qWaitFor([&] { return http.backend.eventStreams().openCount() == count; },
                               10000);
    }
    void setNetwork(bool up) {
        networkUp = up;
        connectivity->checkNow();
    }

    HttpFixture http;
    ManualClock clock;
    bool networkUp = true;
    std::unique_ptr<ConnectivityChecker> connectivity;
    // Owned here until a holder takes it; `stream` stays valid either way.
    std::unique_ptr<SseManager> manager;
    SseManager* stream = nullptr;
};
