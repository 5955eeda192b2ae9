#pragma once

#include "core/services/http/network_access.h"
#include "core/services/sse/sse_manager.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "streaming/event_streams.h"
#include "thread_fixture.h"

#include <QJsonDocument>

// The thread fixture with the event stream on, as it always is after sign-in: the backend's
// stream feeds a realtime holder, and its messages of the open conversation go into the
// thread's 1 s batch (applied when the test advances the clock).
struct StreamedThreadFixture : ThreadFixture {
    std::unique_ptr<MessageRealtimeCubit> realtime;

    StreamedThreadFixture() {
        SseDependencies deps;
        deps.network = &sharedNetworkAccessManager();
        deps.token = [this] { return app.local().getToken(); };
        deps.baseUrl = [url = app.http.backend.baseUrl().toString()] { return url; };
        deps.clock = &clock;
        realtime = std::make_unique<MessageRealtimeCubit>(
            std::make_unique<SseManager>(deps), [] { return true; }, clock);
        QObject::connect(realtime.get(), &CubitBase::stateChanged, thread.get(), [this] {
            const MessageRealtimeState& state = realtime->state();
            if (state.kind == MessageRealtimeState::hasData && state.message.buyerId == buyer &&
                state.message.storeId == store)
                thread->queueRealtimeUpdate(state.message);
        });
    }
    ~StreamedThreadFixture() { realtime.reset(); }

    bool streamOpen() {
        realtime->connect();
        return QTest::qWaitFor([&] { return app.http.backend.eventStreams().openCount() == 1; },
                               10000);
    }
    // Waits until the stream has delivered the message of this id to the realtime holder.
    bool streamed(qint64 messageId) {
        return QTest::qWaitFor(
            [&] {
                const MessageRealtimeState& state = realtime->state();
                return state.kind == MessageRealtimeState::hasData &&
                       state.message.messageId == messageId;
            },
            10000);
    }
    // Applies the realtime batch waiting in the thread.
    void flush() { clock.advance(MessagesCubit::batchDelay); }

    // The event the stream sends for a stored message, pushed raw through the backend's
    // loopback control route.
    bool pushEventOf(const QJsonObject& message) {
        const QByteArray event = EventStreams::messageEvent(
            EventStreams::realtimePayload(app.http.backend.world(), message));
        const QJsonObject body{{QStringLiteral("text"), QString::fromUtf8(event)}};
        try {
            awaitTask(
                app.get<BaseApiService>().post(ApiPath("fake/stream/raw"), QJsonDocument(body)));
        } catch (...) {
            return false;
        }
        return true;
    }
};
