/*
 * Sets up the signed-in state that the home page tests start from. The process-wide locator is
 * filled first, because the notifier and the local storage are resolved from it; then the
 * environment is pointed at this world's backend, and the tokens and user are written to the local
 * storage. What lives in the locator outlasts a world, so the constructor clears the recorded
 * notifications and the destructor deletes the login session. The backend's rows are edited in
 * place, before a test loads its frame.
 */
#include "home_world.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/local/preference_store.h"
#include "core/utils/clock.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "feature/domain/entities/user/user_entity.h"
#include "injection/realtime_registrations.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/in_memory_secure_storage.h"
#include "support/process_locator.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void fillProcessLocator() {
    fillProcessLocatorOnce(
        {.before =
             [](ServiceLocator& locator) {
                 // Registered under the interface type, while `notifier()` casts the resolved
                 // object back to `RecordingNotifier`: the factory has to keep returning that
                 // type. The same holds for the URL opener below and `urlOpener()`.
                 locator.registerLazySingleton<DesktopNotifier>(
                     []() -> std::unique_ptr<DesktopNotifier> {
                         return std::make_unique<RecordingNotifier>();
                     });
                 locator.registerLazySingleton<SoundPlayer>([]() -> std::unique_ptr<SoundPlayer> {
                     return std::make_unique<RecordingSoundPlayer>();
                 });
                 // Authorisation and help pages are recorded, never opened in a browser.
                 locator.registerLazySingleton<UrlOpener>([]() -> std::unique_ptr<UrlOpener> {
                     return std::make_unique<RecordingUrlOpener>();
                 });
                 // The probe answers true without touching the network, so the result does not
                 // depend on the machine running the tests.
                 locator.registerLazySingleton<ConnectivityChecker>([] {
                     return std::make_unique<ConnectivityChecker>(
                         []() -> QCoro::Task<bool> { co_return true; }, Clock::system());
                 });
             },
         .after = registerRealtimeServices});
}

// The backend confirms the user the world signs in with: the frame checks it again, and what
// it shows must not depend on whether that answer has arrived yet.
void serveUser(FakeWorld& world, const QString& email, const UserEntity& user) {
    // Points into the backend's own row, so the inserts below change what it serves. An unknown
    // email leaves the backend untouched.
    QJsonObject* row = world.userByEmail(email);
    if (!row)
        return;
    const QJsonObject json = user.toJson();
    // A key that `toJson()` leaves out reads as undefined, and inserting undefined removes it from
    // the row, so no old value stays behind.
    for (const char* key : {"name", "role_id", "role_name", "picture", "is_new_tenant"})
        row->insert(QLatin1String(key), json.value(QLatin1String(key)));
    const qint64 userId = row->value(QLatin1String("user_id")).toInteger();
    // The ids are gathered first, so that the rows are not being walked while they are edited.
    QList<QJsonValue> groupIds;
    for (const QJsonObject& group : world.groups.rows())
        groupIds.append(group.value(QLatin1String("group_id")));
    // Takes the user out of the seeded groups: for user 1, `agent_ids` of [1, 101] becomes [101].
    // The array is a copy, hence the insert that puts it back.
    for (const QJsonValue& id : groupIds) {
        QJsonObject* group = world.groups.find(id);
        QJsonArray agents;
        for (const QJsonValue& agent : group->value(QLatin1String("agent_ids")).toArray())
            if (agent.toInteger() != userId)
                agents.append(agent);
        group->insert(QLatin1String("agent_ids"), agents);
    }
    // Adds one group per entry of the user, with the user as its sole agent. A user without groups
    // ends up in none.
    for (const GroupEntity& group : user.groups.value_or(QList<GroupEntity>()))
        world.groups.insert(QJsonObject{{QLatin1String("group_name"), group.groupName},
                                        {QLatin1String("agent_ids"), QJsonArray{userId}},
                                        {QLatin1String("store_ids"), QJsonArray()}});
}

} // namespace

HomeWorld::HomeWorld(std::optional<UserEntity> user) {
    fillProcessLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    // The recorder is shared by the worlds of a process; leftovers from an earlier test would
    // break checks such as `shown.size()` being 1.
    notifier().shown.clear();
    // Has to come before the two writes below, which copy the tokens it obtains.
    http.signIn();
    awaitTask(local().setToken(http.tokens.token.value_or(QString())));
    awaitTask(local().setRefreshToken(http.tokens.refreshToken.value_or(QString())));
    const UserEntity signedIn = user.value_or(seedUser());
    // Without a given user the backend's rows stay as seeded, and just the cached user is written.
    if (user)
        serveUser(backend.world(), seedEmail(), signedIn);
    awaitTask(local().setUser(
        QString::fromUtf8(QJsonDocument(signedIn.toJson()).toJson(QJsonDocument::Compact))));
    markStoresToBind(true);
}

// The home frame offers the binding of TikTok Shop stores as soon as it starts; most tests
// want a frame without that dialog, so the seeded stores count as synced unless asked.
void HomeWorld::markStoresToBind(bool synced) {
    FakeWorld& seeded = backend.world();
    QList<QJsonValue> tiktokStores;
    for (const QJsonObject& row : seeded.stores.rows()) {
        if (row.value(QStringLiteral("channel_id")).toInteger() == 131076)
            tiktokStores.append(row.value(QStringLiteral("store_id")));
    }
    // Edits through `find()` after the walk over `rows()` has ended, as `serveUser` does.
    for (const QJsonValue& id : tiktokStores)
        seeded.stores.find(id)->insert(QStringLiteral("tts_binding_synced"), synced);
}

// Undoes what the constructor set, so call it before loading the frame, which makes its offer at
// start.
void HomeWorld::keepStoresToBind() {
    markStoresToBind(false);
}

// Members are destroyed after this body, so the backend still exists while the session is deleted.
HomeWorld::~HomeWorld() {
    awaitTask(local().deleteLoginSession());
}

// Returns a fresh value, so a test can change fields, such as `roleId` to 4, and pass it to the
// constructor. Keep the email as it is: `serveUser` looks up the row by `seedEmail()`.
UserEntity HomeWorld::seedUser() {
    UserEntity user;
    user.userId = 1;
    user.email = seedEmail();
    user.name = QStringLiteral("Dewi Lestari");
    user.roleId = 1;
    user.isNewTenant = false;
    GroupEntity group;
    group.groupName = QStringLiteral("Grup Batik");
    user.groups = QList<GroupEntity>{group};
    return user;
}

// The cast is unchecked and relies on the registration in `fillProcessLocator`, so a world must
// have been constructed first.
RecordingUrlOpener& HomeWorld::urlOpener() {
    return static_cast<RecordingUrlOpener&>(di().get<UrlOpener>());
}

RecordingNotifier& HomeWorld::notifier() {
    return static_cast<RecordingNotifier&>(di().get<DesktopNotifier>());
}

LocalDataSource& HomeWorld::local() {
    return di().get<LocalDataSource>();
}

QJsonObject HomeWorld::pushBuyerMessage(qint64 buyerId, const QString& content) {
    const QJsonDocument body(QJsonObject{{QStringLiteral("buyer_id"), buyerId},
                                         {QStringLiteral("content"), content},
                                         {QStringLiteral("chunks"), QJsonArray()}});
    // Runs the request to its end. A request without a reply gives an empty object, which callers
    // can test with `isEmpty()`.
    const Outcome outcome = run(http.client->post("fake/stream/buyer-message", body));
    return outcome.reply ? outcome.reply->body.toObject() : QJsonObject();
}

// Counts the requests recorded so far, not the streams open now, so a reconnect shows up here even
// when one stream is open.
int HomeWorld::streamRequests() const {
    return int(backend.requestsTo(QStringLiteral("chat/session/list/stream")).size());
}
