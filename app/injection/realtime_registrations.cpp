/*
 * Registers connectivity checks, desktop notifications, sounds and buyer-message toasts, leaving
 * alone what is there already. Dependencies are resolved at first use: ConnectionService asks for
 * the checker, NotificationService for the notifier and the sound player, and the toasts for the
 * notification service and AccountHelper. AccountHelper is not registered here and must be in the
 * locator before the toasts are first used.
 */
#include "injection/realtime_registrations.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/platform/media_library.h"
#include "core/services/connectivity/connection_service.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/connectivity/http_connectivity_probe.h"
#include "core/services/http/network_access.h"
#include "core/services/notifications/dbus_desktop_notifier.h"
#include "core/services/notifications/media_sound_player.h"
#include "core/services/notifications/notification_service.h"
#include "core/utils/clock.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/notifications/buyer_message_toasts.h"
#include "injection/service_locator.h"

#include <QNetworkInformation>
#include <QTimer>

namespace {

// Builds the checker around an HTTP probe of the configured address, then arms a one-shot timer
// that adds network changes as a further trigger. The timer needs the event loop of the thread
// that first asks for the checker.
std::unique_ptr<ConnectivityChecker> makeChecker() {
    HttpConnectivityProbe probe(sharedNetworkAccessManager(),
                                QUrl(DeploymentSettings::load().connectivityProbeUrl));
    auto checker = std::make_unique<ConnectivityChecker>(probe, Clock::system());
    // A change of the machine's networks is checked at once, where Qt can tell. Qt's network
    // information (two plugins and GIO's network monitor) is not needed to start: it is set
    // up with the first re-check, and the periodic checks cover the time before.
    QTimer::singleShot(ConnectivityChecker::recheckInterval, checker.get(), [raw = checker.get()] {
        // Must come before instance(), which is null until a backend is loaded. Where no backend
        // can report reachability, nothing is connected and the periodic checks carry on alone.
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        // The checker is the context object of both the timer and this connection, so destroying
        // it drops them and the raw pointer is not used afterwards.
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged,
                         raw, [raw] { raw->checkNow(); });
    });
    return checker;
}

} // namespace

void registerRealtimeServices(ServiceLocator& locator) {
    if (!locator.isRegistered<ConnectivityChecker>())
        locator.registerLazySingleton<ConnectivityChecker>(makeChecker);
    if (!locator.isRegistered<ConnectionService>()) {
        locator.registerLazySingleton<ConnectionService>([&locator] {
            return std::make_unique<ConnectionService>(locator.get<ConnectivityChecker>());
        });
    }
    if (!locator.isRegistered<DesktopNotifier>()) {
        locator.registerLazySingleton<DesktopNotifier>([]() -> std::unique_ptr<DesktopNotifier> {
            // The bus is passed as a callable, so preparing the notifier's arguments does not
            // itself connect to D-Bus.
            return std::make_unique<DbusDesktopNotifier>(
                [] { return QDBusConnection::sessionBus(); }, environment().appTitle(), QString());
        });
    }
    if (!locator.isRegistered<SoundPlayer>()) {
        // The shared media library is asked for inside the factory, so registering the sound
        // player does not touch it.
        locator.registerLazySingleton<SoundPlayer>([]() -> std::unique_ptr<SoundPlayer> {
            return std::make_unique<MediaSoundPlayer>(MediaLibrary::shared());
        });
    }
    if (!locator.isRegistered<NotificationService>()) {
        // Runs at first use, so the notifier and the sound player may be registered in any order
        // before that, fakes included.
        locator.registerLazySingleton<NotificationService>([&locator] {
            return std::make_unique<NotificationService>(
                locator.get<DesktopNotifier>(), locator.get<SoundPlayer>(), Clock::system());
        });
    }
    if (!locator.isRegistered<BuyerMessageToasts>())
        locator.singleton<BuyerMessageToasts, BuyerMessageToasts, NotificationService,
                          AccountHelper>();
}
