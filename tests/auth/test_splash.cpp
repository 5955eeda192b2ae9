/*
 * Checks what happens when the application starts, from comparing version texts up to the whole
 * window going from splash to inbox. Qt Test runs a slot once per row of its "_data" partner, and
 * the columns fetched by name are the only link between the two. The version and clean-up tests
 * need nothing but temporary folders. The others build an AuthWorld first, inject any changed
 * backend answer before the holders that ask for it exist, and then wait for routes, toasts or
 * states to appear. An answer injected later could miss the request it is meant for.
 */
#include "auth_world.h"
#include "core/constants/route_names.h"
#include "core/utils/version_utils.h"
#include "cubits/app_version/app_version_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"
#include "cubits/verify_user/verify_user_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "flow/page_moves.h"
#include "flow/splash_start_checks.h"
#include "injection/service_locator.h"
#include "support/posted_events.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/settled_centre.h"
#include "ui_support/settled_picture.h"
#include "ui_support/ui_test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// QFile creates the file but not its parent folders, so these are made first. QVERIFY returns from
// the function on failure, which is why the helper has to return void; the calling test then
// carries on to its own checks.
void splashWriteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// The start checks: version order, the clean-up of old installers, and where the splash
// sends the user against the fake backend.
class SplashTest : public QObject {
    Q_OBJECT
private slots:
    // Precedence as the clean-up compares versions, build parts included; text that is not a
    // version is refused.
    void semanticVersionOrder_data() {
        // "order" is the sign expected from left against right: -1 lower, 0 equal, 1 higher.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << u"1.1.23"_s << u"1.1.23"_s << 0;
        // Compared as text, "1.1.10" would sort before "1.1.9"; the parts have to be compared as
        // numbers, 9 < 10.
        QTest::newRow("patch by number") << u"1.1.9"_s << u"1.1.10"_s << -1;
        QTest::newRow("minor over patch") << u"1.2.0"_s << u"1.1.99"_s << 1;
        QTest::newRow("release above pre-release") << u"1.1.23"_s << u"1.1.23-beta"_s << 1;
        QTest::newRow("numeric below alphanumeric") << u"1.0.0-1"_s << u"1.0.0-alpha"_s << -1;
        QTest::newRow("numeric identifiers by value") << u"1.0.0-rc.9"_s << u"1.0.0-rc.10"_s << -1;
        QTest::newRow("shorter list lower") << u"1.0.0-alpha"_s << u"1.0.0-alpha.1"_s << -1;
        QTest::newRow("alphanumeric as text") << u"1.0.0-beta"_s << u"1.0.0-alpha"_s << 1;
        // Standard semantic versioning ignores build parts when ordering. Here they count, so
        // replacing the comparison with a standard one would make this row and the next come out
        // equal and fail.
        QTest::newRow("build above none") << u"1.0.0+5"_s << u"1.0.0"_s << 1;
        QTest::newRow("builds like pre-release") << u"1.0.0+build.2"_s << u"1.0.0+build.11"_s << -1;
        // Looking at the builds first would give 1, since "+9" stands against no build. The
        // expected -1 holds only if alpha against beta is settled before that.
        QTest::newRow("pre-release decides before build")
            << u"1.0.0-alpha+9"_s << u"1.0.0-beta"_s << -1;
        // 21 digits against 20, both beyond what 64 bits can hold. Text order would put the "1..."
        // below the "9...", and an overflowing conversion would lose the value, so the comparison
        // has to cope with any length.
        QTest::newRow("huge numeric identifiers")
            << u"1.0.0-123456789012345678901"_s << u"1.0.0-99999999999999999999"_s << 1;
    }
    void semanticVersionOrder() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        const auto a = SemVer::parse(left);
        const auto b = SemVer::parse(right);
        // Both parses must have succeeded before the next line dereferences them.
        QVERIFY(a && b);
        const auto result = *a <=> *b;
        // The result of <=> is an ordering type, not an int; it is folded to -1, 0 or 1 so that it
        // can be compared with the column.
        QCOMPARE(result < 0 ? -1 : (result > 0 ? 1 : 0), order);
    }

    void notVersions_data() {
        QTest::addColumn<QString>("text");
        // Each text breaks one rule: the number of parts, a "v" prefix, a leading zero, an empty
        // identifier after "-", "+" or between dots, or a space at either end. Parsing therefore
        // must not trim its input. The empty text gets a row name of its own so that a failure can
        // be told apart.
        for (const char* text : {"", "1.1", "1.1.23.4", "v1.1.23", "01.1.1", "1.1.1-", "1.1.1-01",
                                 "1.1.1+", "1.1.1-a..b", " 1.1.1", "1.1.1 "})
            QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    }
    void notVersions() {
        QFETCH(QString, text);
        QVERIFY(!SemVer::parse(text));
    }

    // Up-to-date installations delete every ".exe" below the installer folder, at any depth
    // and letter case; other files stay, links are not followed, and an older installation
    // touches nothing (not even creating the folder).
    void installerCleanUp_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("cleans");
        QTest::newRow("equal counts as current") << u"1.1.23"_s << u"1.1.23"_s << true;
        // A release ranks above its own pre-release, so 1.1.23 is ahead of a latest 1.1.23-beta
        // and the clean-up runs.
        QTest::newRow("newer than a pre-release") << u"1.1.23"_s << u"1.1.23-beta"_s << true;
        QTest::newRow("older") << u"1.1.22"_s << u"1.1.23"_s << false;
    }
    void installerCleanUp() {
        QFETCH(QString, installed);
        QFETCH(QString, latest);
        QFETCH(bool, cleans);
        QTemporaryDir downloads;
        QTemporaryDir outside;
        // The clean-up is given only the downloads path and finds this subfolder itself, so the
        // name here must match the one it uses.
        const QString folder = downloads.filePath(u"Pelnari Chat"_s);
        splashWriteFile(folder + u"/setup.EXE"_s);
        splashWriteFile(folder + u"/old/deeper/app.exe"_s);
        splashWriteFile(folder + u"/notes.txt"_s);
        splashWriteFile(outside.filePath(u"keep.exe"_s));
        splashWriteFile(outside.filePath(u"linked/inner.exe"_s));
        // Both links would lead a careless clean-up outside: the first has a matching name itself,
        // the second is a folder with a matching file behind it.
        QVERIFY(QFile::link(outside.filePath(u"keep.exe"_s), folder + u"/link.exe"_s));
        QVERIFY(QFile::link(outside.filePath(u"linked"_s), folder + u"/linked"_s));

        // The latest version comes first and the installed one second. Both are QString, so
        // swapping them still compiles; the "older" row would then clean up and fail.
        VersionUtils::deleteWindowsInstallers(latest, installed, downloads.path());

        QCOMPARE(QFileInfo::exists(folder + u"/setup.EXE"_s), !cleans);
        QCOMPARE(QFileInfo::exists(folder + u"/old/deeper/app.exe"_s), !cleans);
        // Only files go: the subfolder stays even when its single file has been deleted.
        QVERIFY(QFileInfo::exists(folder + u"/old/deeper"_s));
        QVERIFY(QFileInfo::exists(folder + u"/notes.txt"_s));
        QVERIFY(QFileInfo::exists(outside.filePath(u"keep.exe"_s)));
        QVERIFY(QFileInfo::exists(outside.filePath(u"linked/inner.exe"_s)));
        // exists() follows a link and reports on its target, so the link itself is checked with
        // isSymLink().
        QVERIFY(QFileInfo(folder + u"/link.exe"_s).isSymLink());
    }

    void installerFolderIsMadeOnlyWhenCurrent() {
        QTemporaryDir downloads;
        const QString folder = downloads.filePath(u"Pelnari Chat"_s);
        // Latest 1.1.23 with 1.1.22 installed is out of date, so the folder must not appear. This
        // call has to precede the next one, which creates it.
        VersionUtils::deleteWindowsInstallers(u"1.1.23"_s, u"1.1.22"_s, downloads.path());
        QVERIFY(!QFileInfo::exists(folder));
        VersionUtils::deleteWindowsInstallers(u"1.1.23"_s, u"1.1.23"_s, downloads.path());
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).isEmpty());

        // A version that does not parse ("1.1" has two parts) and an empty downloads path are both
        // reported by throwing, not by silently skipping the clean-up.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, VersionUtils::deleteWindowsInstallers(
                                                         u"1.1"_s, u"1.1.23"_s, downloads.path()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, VersionUtils::deleteWindowsInstallers(
                                                         u"1.1.23"_s, u"1.1.23"_s, QString()));
    }

    // Where the splash goes: no cached user, sign-in without asking the backend; otherwise the
    // backend's answer to "auth/verify" decides; a failure other than a 401 is an error toast
    // with the backend's text and then home; a 401 is left to the session renewal.
    void startRouting_data() {
        // Empty values steer the test: an empty verifyReply injects nothing, which leaves the
        // status 0 unused, an empty route means that no move to the home page may happen, and an
        // empty toast means that none is shown.
        QTest::addColumn<bool>("cached");
        QTest::addColumn<QByteArray>("verifyReply");
        QTest::addColumn<int>("verifyStatus");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("toast");
        const QJsonObject user = AuthWorld::seedUser().toJson();
        // An undefined value stands for a reply without the key, which is a different case from
        // the key being false.
        auto withUser = [&](const QJsonValue& newTenant) {
            QJsonObject data = user;
            if (newTenant.isUndefined())
                data.remove(u"is_new_tenant"_s);
            else
                data.insert(u"is_new_tenant"_s, newTenant);
            return envelope(200, u"ok"_s, {{u"data"_s, data}});
        };
        QTest::newRow("nobody signed in")
            << false << QByteArray() << 0 << route_names::loginPage() << QString();
        QTest::newRow("existing tenant")
            << true << withUser(false) << 200 << route_names::homePage() << QString();
        QTest::newRow("flag absent goes home") << true << withUser(QJsonValue::Undefined) << 200
                                               << route_names::homePage() << QString();
        QTest::newRow("new tenant")
            << true << withUser(true) << 200 << route_names::onboardingPage() << QString();
        QTest::newRow("no data goes home quietly")
            << true << envelope(200, u"ok"_s) << 200 << route_names::homePage() << QString();
        QTest::newRow("500 shows its text")
            << true << envelope(500, u"Server sedang sibuk"_s) << 500 << route_names::homePage()
            << u"Server sedang sibuk"_s;
        QTest::newRow("401 is left to the renewal")
            << true << envelope(401, u"Unauthorized"_s) << 401 << QString() << QString();
    }
    void startRouting() {
        QFETCH(bool, cached);
        QFETCH(QByteArray, verifyReply);
        QFETCH(int, verifyStatus);
        QFETCH(QString, route);
        QFETCH(QString, toast);
        AuthWorld world;
        if (cached)
            world.signIn();
        if (!verifyReply.isEmpty())
            world.backend.injectFault("GET", u"auth/verify"_s,
                                      FakeFault::withStatus(verifyStatus, verifyReply));
        // Read before the checks start, since a successful verification may replace the cached
        // user; the end of the test compares against this copy.
        const std::optional<UserEntity> before = awaitTask(AuthWorld::local().getUser());

        // The callback records the version instead of deleting files. It holds the list by
        // reference, so the list is declared before the checks and outlives them.
        QStringList cleaned;
        AppVersionCubit version(di().get<GetLatestAppVersionUseCase>());
        SplashStartChecks checks([&cleaned](const QString& latest) { cleaned.append(latest); });
        checks.setAppVersion(&version);
        auto* generateUser = new GenerateUserCubit();
        checks.start(generateUser);

        // With no page to wait for, the failed state marks the end of the check. The absence of a
        // move or toast means something only after that.
        if (route.isEmpty()) {
            QTRY_VERIFY(world.requestCount(u"auth/verify"_s) >= 1);
            // The answer is taken, and a page move it asked for would have been made.
            QTRY_COMPARE(generateUser->state().kind, int(GenerateUserState::failed));
            QVERIFY(postedEventsDelivered());
            QVERIFY(!world.replacedRoutes().contains(route_names::homePage()));
            QVERIFY(world.toastTexts().isEmpty());
        } else {
            // The whole list is compared, so a second page move after the right one would fail as
            // well.
            QTRY_COMPARE(world.replacedRoutes(), QStringList{route});
            QCOMPARE(world.toastTexts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        }
        // Without a cached user not even one request may go out. The clean-up list below is
        // compared without waiting, so the version has to be handled by the time the routing is
        // done; a second clean-up call would fail it too.
        QCOMPARE(world.requestCount(u"auth/verify"_s) > 0, cached);
        // The newest desktop version of the seed starts the clean-up.
        QCOMPARE(cleaned, QStringList{u"1.1.0"_s});
        // Only a user that came back replaces the cached one.
        if (!verifyReply.contains("\"data\""))
            QVERIFY(awaitTask(AuthWorld::local().getUser()) == before);
    }

    // No published version: the user check still runs and no installer is touched.
    void emptyChangelogStillChecksTheUser() {
        AuthWorld world;
        world.backend.injectFault(
            "GET", u"changelogs"_s,
            FakeFault::withStatus(200, envelope(200, u"ok"_s, {{u"data"_s, QJsonArray()}})));
        QStringList cleaned;
        AppVersionCubit version(di().get<GetLatestAppVersionUseCase>());
        SplashStartChecks checks([&cleaned](const QString& latest) { cleaned.append(latest); });
        // The version holder is handed over before start(), in the same order as in startRouting.
        checks.setAppVersion(&version);
        checks.start(new GenerateUserCubit());
        QTRY_COMPARE(world.replacedRoutes(), QStringList{route_names::loginPage()});
        // Data without a version shows that the empty list was really received. Without this, the
        // empty "cleaned" could merely mean that the answer had not come yet.
        QVERIFY(version.state().hasData() && !version.state().hasVersion());
        QVERIFY(cleaned.isEmpty());
    }

    // The user that screens show: a verification replaces and stores it; a failure falls back
    // on the cached user with the backend's text; a reply without a user keeps the last one.
    void verifiedUser_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The reply carries a different name from the seeded user, so the stored name tells
        // whether the reply or the cache won.
        QJsonObject renamed = AuthWorld::seedUser().toJson();
        renamed.insert(u"name"_s, u"Dewi L."_s);
        QTest::newRow("confirmed") << 200 << envelope(200, u"ok"_s, {{u"data"_s, renamed}})
                                   << int(VerifyUserState::hasData) << u"Dewi L."_s << QString();
        QTest::newRow("no user") << 200 << envelope(200, u"ok"_s) << int(VerifyUserState::hasData)
                                 << u"Dewi Lestari"_s << QString();
        QTest::newRow("refused") << 500 << envelope(500, u"Server sedang sibuk"_s)
                                 << int(VerifyUserState::failed) << u"Dewi Lestari"_s
                                 << u"Server sedang sibuk"_s;
    }
    void verifiedUser() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, message);
        AuthWorld world;
        world.signIn();
        world.backend.injectFault("GET", u"auth/verify"_s, FakeFault::withStatus(status, reply));
        // Nothing else is called on the holder: constructing it starts the verification, so the
        // sign-in and the injected answer must already be in place.
        VerifyUserCubit holder;
        QTRY_COMPARE(holder.state().kind, kind);
        QCOMPARE(holder.state().message, message);
        const std::optional<UserEntity> stored = awaitTask(AuthWorld::local().getUser());
        QVERIFY(stored);
        QCOMPARE(stored->name, name);
        // After a failure the state has to carry the cached user along with the error, and
        // currentUser() must agree with it.
        if (kind == VerifyUserState::failed) {
            QVERIFY(holder.state().user && holder.state().user->name == name);
            QVERIFY(holder.currentUser() == holder.state().user);
        }
    }

    // The app as it starts: the root opens on the splash page, which gives way to the sign-in
    // page; the seed account signs in and reaches the home frame.
    void appStartsOnSplashThenSignsIn() {
        AuthWorld world;
        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        root.window->resize(1280, 720);
        root.window->show();
        // Checked without waiting: the splash page must be there as soon as the root is loaded.
        QVERIFY(root.find("splashScreenPage"));
        QTRY_VERIFY(root.find("loginPage"));
        // Waited for separately, because both pages may exist for a moment while one gives way to
        // the other.
        QTRY_VERIFY(!root.find("splashScreenPage"));
        QVERIFY(!root.find("homePage"));

        auto* email = qobject_cast<QQuickItem*>(root.find("loginEmailField"));
        auto* password = qobject_cast<QQuickItem*>(root.find("loginPasswordField"));
        auto* button = qobject_cast<QQuickItem*>(root.find("loginButton"));
        QVERIFY(email && password && button);
        email->setProperty("text", seedEmail());
        password->setProperty("text", seedPassword());
        // Setting the text property is not typing, so the form's check is called directly with the
        // same password. The method is looked up by name at run time; renaming it in the form
        // breaks this step without a compile error.
        QMetaObject::invokeMethod(root.find("loginForm"), "checkPassword",
                                  Q_ARG(QString, seedPassword()));
        // The click goes to a point in the window, not to the item, so the point is taken after
        // the fields are filled and can no longer shift the button.
        const QPoint centre = settledCentre(button);
        QTest::mouseClick(root.window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY_WITH_TIMEOUT(root.find("homePage"), 10000);
        QTRY_VERIFY(!root.find("loginPage"));

        // What the demo shows once signed in: the seeded inbox.
        QTRY_VERIFY_WITH_TIMEOUT(root.find("buyerItem0"), 10000);
        settleForPicture(root.window);
        const QDir shots(testPaths::binaries() + QStringLiteral("/../screenshots"));
        // mkpath(".") creates the folder itself; saving a picture does not create missing folders.
        QVERIFY(shots.mkpath(QStringLiteral(".")));
        QVERIFY(root.window->grabWindow().save(
            shots.absoluteFilePath(QStringLiteral("demo_inbox_after_sign_in.png"))));

        // The seeded conversation whose buyer asks about an order shows it under the header.
        QObject* driver = root.find("buyerListDriver");
        QVERIFY(driver);
        QMetaObject::invokeMethod(driver, "select", Q_ARG(qint64, 90001));
        // The whole expression is evaluated again on each try, so the null test has to come first:
        // the banner may not exist yet. Being found is not enough, as an item can exist while
        // hidden.
        QTRY_VERIFY_WITH_TIMEOUT(
            root.find("pinnedBannerTitle") &&
                qobject_cast<QQuickItem*>(root.find("pinnedBannerTitle"))->isVisible(),
            10000);
        settleForPicture(root.window);
        QVERIFY(root.window->grabWindow().save(
            shots.absoluteFilePath(QStringLiteral("demo_pinned_banner.png"))));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// after it; without that the meta-object code is missing and linking fails.
PELNARI_TEST(SplashTest)
#include "test_splash.moc"
