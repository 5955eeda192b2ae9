#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <chrono>
#include <optional>
#include <utility>

// A misbehaviour the fake backend shows on one path. The parts combine: a delay comes first,
// then the request is held unanswered, or the connection is dropped, or the fixed status is
// answered, or the broken body, or the 401, or the request is handled and its answer lost or
// replaced by the fixed status; without any of those the request is handled normally after
// the delay.
struct FakeFault {
    std::chrono::milliseconds delay{0};
    bool dropConnection = false;
    std::optional<int> status;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<std::pair<QByteArray, QByteArray>> headers;
    bool malformedBody = false;
    // 401 until the next successful token refresh.
    bool unauthorizedUntilRefresh = false;
    // No answer until the test releases held requests or the backend goes away.
    bool held = false;
    // The request is handled (a reply stored, say), then the connection drops unanswered.
    bool dropAfterHandling = false;
    // With dropAfterHandling: the drop waits until the test releases held requests, so what the
    // handling set off (a stream event, say) arrives before the answer is lost.
    bool dropOnRelease = false;
    // With status: the request is handled first, then the fixed status and body answer it in
    // place of its own answer, as a gateway's page after the service stored the request.
    bool answerAfterHandling = false;
    // How many requests the fault applies to; -1 until the faults are cleared.
    int times = -1;

    static FakeFault withStatus(int status, QByteArray body = {},
                                QByteArray contentType = "application/json") {
        FakeFault fault;
        fault.status = status;
        fault.body = std::move(body);
        fault.contentType = std::move(contentType);
        return fault;
    }
    static FakeFault delayed(std::chrono::milliseconds delay) {
        FakeFault fault;
        fault.delay = delay;
        return fault;
    }
    static FakeFault malformed() {
        FakeFault fault;
        fault.malformedBody = true;
        return fault;
    }
    static FakeFault dropped() {
        FakeFault fault;
        fault.dropConnection = true;
        return fault;
    }
    static FakeFault handledThenDropped() {
        FakeFault fault;
        fault.dropAfterHandling = true;
        return fault;
    }
    static FakeFault handledThenDroppedOnRelease() {
        FakeFault fault;
        fault.dropAfterHandling = true;
        fault.dropOnRelease = true;
        return fault;
    }
    static FakeFault handledThenAnswered(int status, QByteArray body, QByteArray contentType) {
        FakeFault fault = withStatus(status, std::move(body), std::move(contentType));
        fault.answerAfterHandling = true;
        return fault;
    }
    static FakeFault hanging() {
        FakeFault fault;
        fault.held = true;
        return fault;
    }
    static FakeFault unauthorizedUntilRenewal() {
        FakeFault fault;
        fault.unauthorizedUntilRefresh = true;
        return fault;
    }
    FakeFault& limitedTo(int count) {
        times = count;
        return *this;
    }
};

Q_DECLARE_METATYPE(FakeFault)
