#pragma once

#include "core/services/http/network_access.h"
#include "core/services/sse/sse_manager.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "support/app_locator_fixture.h"

#include <memory>

// The realtime holder as the home frame makes it, its event stream on the app's fake backend
// with the app's session, timed by `clock`, for a user always signed in.
inline std::unique_ptr<MessageRealtimeCubit> realtimeOnBackend(AppLocatorFixture& app,
                                                               Clock& clock) {
    SseDependencies deps;
    deps.network = &sharedNetworkAccessManager();
    deps.token = [&app] { return app.local().getToken(); };
    deps.baseUrl = [url = app.http.backend.baseUrl().toString()] { return url; };
    deps.clock = &clock;
    return std::make_unique<MessageRealtimeCubit>(
        std::make_unique<SseManager>(deps), [] { return true; }, clock);
}
