#pragma once

#include "core/services/sse/sse_manager.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "streaming/event_streams.h"
#include "support/backend_realtime.h"
#include "thread_fixture.h"

#include <QJsonDocument>

// The thread fixture with the event stream on, as it always is after sign-in: the backend's
// stream feeds a realtime holder, and its messages of the open conversation go into the
// thread's 1 s batch (applied when the test advances the clock).
struct StreamedThreadFixture : ThreadFixture {
    std::unique_ptr<MessageRealtimeCubit> realtime;

    StreamedThreadFixture() {
        realtime = realtimeOnBackend(app, clock);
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
