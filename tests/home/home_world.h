#pragma once

#include "feature/domain/entities/user/user_entity.h"
#include "support/http_fixture.h"
#include "support/recording_notifier.h"
#include "support/recording_url_opener.h"

#include <QJsonObject>
#include <optional>

class LocalDataSource;

// The process locator as start-up fills it, over the fake backend on 127.0.0.1 (QML-created
// holders take their services from there), with the platform's notifications and sounds
// recorded and the network always up. Each world signs the seed user in: tokens and the
// cached user as sign-in stores them. The locator is filled once per process; each world
// points it at its own backend and signs out when it ends.
class HomeWorld {
public:
    // A seeded conversation the backend's control route can write into.
    static constexpr qint64 seededBuyer = 90002;

    explicit HomeWorld(std::optional<UserEntity> user = std::nullopt);
    ~HomeWorld();

    static UserEntity seedUser();
    static RecordingNotifier& notifier();
    // The pages the app asked the system to open.
    static RecordingUrlOpener& urlOpener();
    LocalDataSource& local();

    // A buyer message through the backend's control route, as the demo pushes one.
    QJsonObject pushBuyerMessage(qint64 buyerId, const QString& content);
    int streamRequests() const;
    // The seeded TikTok Shop stores wait for their binding (the frame offers it at start).
    void keepStoresToBind();

    HttpFixture http;
    FakeBackend& backend = http.backend;

private:
    void markStoresToBind(bool synced);
};
