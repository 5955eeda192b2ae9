#pragma once

#include "core/services/connectivity/connectivity_checker.h"
#include "core/utils/clock.h"
#include "injection/realtime_registrations.h"
#include "injection/service_locator.h"
#include "support/recording_notifier.h"
#include "support/signed_in_process_locator.h"

// The one process locator of this area's screen tests, made by whichever test needs it first.
// The holders the chat and home pages declare take the realtime services too: notifications
// and sounds are recorded and the network is always up.
inline SignedInProcessLocator& threadScreenLocator() {
    static SignedInProcessLocator* const process = [] {
        auto* made = new SignedInProcessLocator;
        ServiceLocator& locator = di();
        if (!locator.isRegistered<DesktopNotifier>())
            locator.registerLazySingleton<DesktopNotifier>(
                []() -> std::unique_ptr<DesktopNotifier> {
                    return std::make_unique<RecordingNotifier>();
                });
        if (!locator.isRegistered<SoundPlayer>())
            locator.registerLazySingleton<SoundPlayer>([]() -> std::unique_ptr<SoundPlayer> {
                return std::make_unique<RecordingSoundPlayer>();
            });
        if (!locator.isRegistered<ConnectivityChecker>())
            locator.registerLazySingleton<ConnectivityChecker>([] {
                return std::make_unique<ConnectivityChecker>(
                    []() -> QCoro::Task<bool> { co_return true; }, Clock::system());
            });
        registerRealtimeServices(locator);
        return made;
    }();
    return *process;
}
