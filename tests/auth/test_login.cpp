/*
 * Checks sign-in from the cubit up to the page, against a fake backend and a secure store that
 * records its writes. The cubit tests run one sign-in to its first effect and then compare three
 * traces: the effects emitted, the order of secure writes and the requests the backend received.
 * Table-driven tests steer the replies by injecting faults before the sign-in starts. Separate
 * tests cover the links that carry a key and the loaded page itself, including its update corner.
 * Each test that needs the services builds its own `AuthWorld` first, since that resets the shared
 * state.
 */
#include "auth_world.h"
#include "core/constants/preference_keys.h"
#include "core/constants/route_names.h"
#include "core/services/local/preference_store.h"
#include "cubits/app_version/app_version_cubit.h"
#include "cubits/login/login_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/usecases/account/set_password_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "flow/auth_link.h"
#include "injection/service_locator.h"
#include "login_tree.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LoginRun {
    QList<Effect> effects;
};

// Runs one sign-in and returns the effects seen by the time the wait ends. `run` is declared
// before `login`, so the cubit is destroyed first and cannot report into a dead list. The effect
// handler is connected before the first press, because an effect emitted earlier would be lost.
LoginRun runSignIn(const QString& email, const QString& password) {
    LoginRun run;
    LoginCubit login;
    QObject::connect(&login, &CubitBase::effect,
                     [&run](const Effect& effect) { run.effects.append(effect); });
    login.postLogin(email, password);
    // A second press while the first runs starts nothing.
    login.postLogin(email, password);
    // QTRY_VERIFY leaves its function with a bare `return`, which does not compile in one that
    // returns a value, hence the lambda. After a timeout the list comes back empty, so callers
    // compare its size before indexing. The wait ends at the first effect and does not hold out
    // for a second.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!run.effects.isEmpty(), 10000); }();
    return run;
}

// Keeps the keys in the order written, dropping other operations: "write jwtKey" becomes "jwtKey",
// the prefix being six characters long.
QStringList secureWrites() {
    QStringList writes;
    for (const QString& operation : AuthWorld::secureStorage().operations)
        if (operation.startsWith(u"write "_s))
            writes.append(operation.mid(6));
    return writes;
}

QString storedWindowsId() {
    return di().get<PreferenceStore>().getString(PreferenceKeys::windowsId).value_or(QString());
}

} // namespace

// Sign-in: what it stores and in which order, where it leads, its failures, the links that
// reach the sign-in page, and the page driven offscreen.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    // The toast is a singleton; a message left over from one test could satisfy the next one's
    // wait.
    void cleanup() { CustomToast::instance().dismiss(); }

    // Tokens, user and device id are stored before the device is registered; the remembered
    // e-mail and the crash reporter's user only after it; one press, one sign-in.
    void signInWritesInOrder() {
        AuthWorld world;
        QStringList timeline;
        // Stamps each write with the number of device registrations the backend has received so
        // far. "write jwtKey" before any registration is noted as "jwtKey after 0", and the same
        // write after one would read "jwtKey after 1". That turns an order across two systems into
        // one list to compare.
        AuthWorld::secureStorage().onOperation = [&](const QString& operation) {
            if (operation.startsWith(u"write "_s))
                timeline.append(operation.mid(6) + u" after "_s +
                                QString::number(world.requestCount(u"auth/save_token"_s)));
        };
        const LoginRun run = runSignIn(seedEmail(), seedPassword());

        QCOMPARE(run.effects.size(), 1);
        QCOMPARE(run.effects[0].kind, Effect::Navigate);
        QCOMPARE(run.effects[0].target, route_names::homePage());
        QCOMPARE(world.requestCount(u"auth/signin"_s), 1);
        // The step from 0 to 1 is the point: the session is stored before the registration
        // request, the login history after it. The device id is missing from the list because it
        // goes to the preference store, not the secure one.
        QCOMPARE(timeline, (QStringList{u"jwtKey after 0"_s, u"refreshTokenKey after 0"_s,
                                        u"loginUserKey after 0"_s, u"loginHistory after 1"_s}));
        const QList<RecordedRequest> saved = world.backend.requestsTo(u"auth/save_token"_s);
        QCOMPARE(saved.size(), 1);
        const QJsonObject body = saved[0].bodyJson().object();
        QCOMPARE(body.value(u"user_id"_s).toInteger(), 101);
        // A missing key would read as undefined, for which `isNull` is false, so the field has to
        // be sent with an explicit null.
        QVERIFY(body.value(u"fcm_token"_s).isNull());
        const QUuid deviceId(body.value(u"device_id"_s).toString());
        // A time-based UUID, the same one that was stored locally.
        QCOMPARE(deviceId.version(), QUuid::Time);
        QCOMPARE(storedWindowsId(), body.value(u"device_id"_s).toString());
        QCOMPARE(AuthWorld::crashReporter().users.size(), 1);
        QCOMPARE(AuthWorld::crashReporter().users[0].email, seedEmail());
        const auto history = awaitTask(AuthWorld::local().getLoginHistory());
        QVERIFY(history && history->email == seedEmail());

        // Every sign-in makes a new device id.
        const QString first = storedWindowsId();
        runSignIn(seedEmail(), seedPassword());
        QVERIFY(storedWindowsId() != first);
    }

    // Where a sign-in ends for the replies that matter: the page to open, or the error toast
    // and what is left stored.
    void signInOutcomes_data() {
        // `signInReply` is a label the test turns into a fault; "real" and "wrong" leave the
        // sign-in to the backend. A `saveTokenStatus` of 200 leaves the registration alone too. An
        // empty `route` means that an error toast is expected, and `written` lists the secure
        // writes in order.
        QTest::addColumn<QString>("signInReply");
        QTest::addColumn<int>("saveTokenStatus");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("written");
        const QStringList all{u"jwtKey"_s, u"refreshTokenKey"_s, u"loginUserKey"_s};
        QTest::newRow("wrong password")
            << u"wrong"_s << 200 << QString() << u"Email atau kata sandi salah"_s << QStringList();
        QTest::newRow("no token") << u"no token"_s << 200 << QString() << u"Akun belum aktif"_s
                                  << QStringList();
        QTest::newRow("flag absent waits for migration")
            << u"flag absent"_s << 200 << route_names::migrationPage() << QString()
            << (all + QStringList{u"loginHistory"_s});
        // Unlike the row above, no login history is expected, as the reply names no user whose
        // e-mail could be remembered.
        QTest::newRow("no user waits for migration")
            << u"no user"_s << 200 << route_names::migrationPage() << QString() << all;
        QTest::newRow("unreadable reply") << u"unreadable"_s << 200 << QString()
                                          << u"Terjadi masalah, silahkan coba lagi atau mulai "
                                             "ulang aplikasi"_s
                                          << QStringList();
        // The three session keys are written before the registration is refused, so they appear
        // here even though the session is gone afterwards. The history, written after a
        // registration, does not.
        QTest::newRow("device registration refused")
            << u"real"_s << 500 << QString() << u"Gagal menyimpan token"_s << all;
        // A sign-in keeps nothing the user made: a gateway's page fails it as any answer that
        // is not the service's, never as a change that may have been saved.
        QTest::newRow("gateway's 502 page")
            << u"gateway 502"_s << 200 << QString() << u"Bad Response"_s << QStringList();
        QTest::newRow("gateway's 503 page")
            << u"gateway 503"_s << 200 << QString() << u"Bad Response"_s << QStringList();
    }
    void signInOutcomes() {
        QFETCH(QString, signInReply);
        QFETCH(int, saveTokenStatus);
        QFETCH(QString, route);
        QFETCH(QString, toast);
        QFETCH(QStringList, written);
        AuthWorld world;
        const auto [token, refresh] = world.freshTokens();
        QJsonObject user = AuthWorld::seedUser().toJson();
        // `seedUser` sets the flag to false, so it has to be taken out to make a reply without it.
        user.remove(u"is_new_tenant"_s);
        const QJsonObject tokens{{u"token"_s, token}, {u"refresh_token"_s, refresh}};
        QByteArray body;
        if (signInReply == u"no token"_s)
            body = envelope(200, u"Akun belum aktif"_s);
        else if (signInReply == u"flag absent"_s)
            body =
                envelope(200, u"ok"_s,
                         {{u"token"_s, token}, {u"refresh_token"_s, refresh}, {u"data"_s, user}});
        else if (signInReply == u"no user"_s)
            body = envelope(200, u"ok"_s, tokens);
        else if (signInReply == u"unreadable"_s)
            body = R"({"status":200,"message":7,"token":"t"})";
        // The body is empty for "wrong", "real" and the gateway rows, which therefore get no fault
        // here.
        if (!body.isEmpty())
            world.backend.injectFault("POST", u"auth/signin"_s, FakeFault::withStatus(200, body));
        // "gateway 502" becomes the status 502: the first eight characters, the blank included,
        // are cut off and the rest is read as a number.
        if (signInReply.startsWith(u"gateway "_s))
            world.backend.injectFault("POST", u"auth/signin"_s,
                                      FakeFault::handledThenAnswered(
                                          signInReply.mid(8).toInt(),
                                          "<html><body>Bad Gateway</body></html>", "text/html"));
        // The message in this envelope is the very text the row expects in the toast.
        if (saveTokenStatus != 200)
            world.backend.injectFault(
                "POST", u"auth/save_token"_s,
                FakeFault::withStatus(saveTokenStatus, envelope(500, u"Gagal menyimpan token"_s)));

        const LoginRun run =
            runSignIn(seedEmail(), signInReply == u"wrong"_s ? u"salah-sekali"_s : seedPassword());

        // QCOMPARE returns from the test on a mismatch, so element 0 is read just when there is
        // exactly one effect.
        QCOMPARE(run.effects.size(), 1);
        if (route.isEmpty()) {
            QCOMPARE(run.effects[0].kind, Effect::ToastError);
            QCOMPARE(run.effects[0].message, toast);
        } else {
            QCOMPARE(run.effects[0].kind, Effect::Navigate);
            QCOMPARE(run.effects[0].target, route);
        }
        QCOMPARE(secureWrites(), written);
        if (signInReply == u"no user"_s) {
            // A reply without a user is stored as the text "null", which must read back as no user
            // rather than as an empty one. The registration still goes out, with -1 in place of
            // the user id.
            QCOMPARE(AuthWorld::secureStorage().values.value(u"loginUserKey"_s), u"null"_s);
            QVERIFY(!awaitTask(AuthWorld::local().getUser()));
            const auto saved = world.backend.requestsTo(u"auth/save_token"_s);
            QCOMPARE(saved.size(), 1);
            QCOMPARE(saved[0].bodyJson().object().value(u"user_id"_s).toInteger(), -1);
        }
        // A refused registration leaves nobody signed in.
        if (saveTokenStatus != 200) {
            // The writes were made, as `written` shows, so finding nothing now means the session
            // was removed after the refusal. `secureWrites` cannot show that, since it drops
            // operations other than writes.
            QVERIFY(!awaitTask(AuthWorld::local().getUser()));
            QVERIFY(!awaitTask(AuthWorld::local().getToken()));
        }
    }

    // A secure store that refuses the session (no usable keyring: each write raises a password
    // prompt that is declined) is asked once; the sign-in goes on for this run and the agent is
    // told once that it will not be remembered. A refused login history alone leaves the
    // session remembered.
    void signInTheSecureStoreRefuses_data() {
        // `refused` holds the keys the store rejects, `tried` the writes it is asked for, rejected
        // ones included, and `told` whether the agent gets the notice.
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<bool>("told");
        const QStringList all{u"jwtKey"_s, u"refreshTokenKey"_s, u"loginUserKey"_s,
                              u"loginHistory"_s};
        // With all keys refused, the first write fails and the other three are not attempted.
        QTest::newRow("no usable keyring") << all << QStringList{u"jwtKey"_s} << true;
        // Two writes succeed, the third is refused, and the history is then not tried: `first(3)`
        // is jwtKey, refreshTokenKey and loginUserKey.
        QTest::newRow("user refused") << QStringList{u"loginUserKey"_s} << all.first(3) << true;
        QTest::newRow("login history refused") << QStringList{u"loginHistory"_s} << all << false;
    }
    void signInTheSecureStoreRefuses() {
        QFETCH(QStringList, refused);
        QFETCH(QStringList, tried);
        QFETCH(bool, told);
        AuthWorld world;
        AuthWorld::secureStorage().refusedWrites = QSet<QString>(refused.begin(), refused.end());
        const LoginRun run = runSignIn(seedEmail(), seedPassword());

        QCOMPARE(secureWrites(), tried);
        // With the notice there are two effects, the toast and then the navigation; without it
        // just the navigation. That is why the checks further down use `last()`.
        QCOMPARE(run.effects.size(), told ? 2 : 1);
        if (told) {
            QCOMPARE(run.effects[0].kind, Effect::ToastInfo);
            QCOMPARE(run.effects[0].message,
                     u"Login tidak dapat disimpan di komputer ini; setelah aplikasi dimulai "
                     "ulang, silakan login kembali."_s);
        }
        QCOMPARE(run.effects.last().kind, Effect::Navigate);
        QCOMPARE(run.effects.last().target, route_names::homePage());
        // Signed in for this run all the same.
        QCOMPARE(world.requestCount(u"auth/save_token"_s), 1);
        // Both are readable although the store refused one or both of them, so the running session
        // cannot depend on the store alone.
        QVERIFY(awaitTask(AuthWorld::local().getToken()));
        QCOMPARE(awaitTask(AuthWorld::local().getUser())->userId, 101);
        if (!told)
            return;

        // The session's later writes (a renewed token) are not tried either...
        awaitTask(AuthWorld::local().setToken(u"renewed"_s));
        // The list has not grown, yet the next line reads the new token back: the renewal was kept
        // for this run without asking the store.
        QCOMPARE(secureWrites(), tried);
        QCOMPARE(awaitTask(AuthWorld::local().getToken()), u"renewed"_s);
        // ...until it ends: the next sign-in asks the secure store again.
        awaitTask(AuthWorld::local().deleteLoginSession());
        // Emptied after the session is deleted, so the list compared below holds just the second
        // sign-in's writes. The refusals are lifted as well, since this run has to succeed without
        // a notice.
        AuthWorld::secureStorage().refusedWrites.clear();
        AuthWorld::secureStorage().operations.clear();
        const LoginRun again = runSignIn(seedEmail(), seedPassword());
        QCOMPARE(again.effects.size(), 1);
        QCOMPARE(secureWrites(), (QStringList{u"jwtKey"_s, u"refreshTokenKey"_s, u"loginUserKey"_s,
                                              u"loginHistory"_s}));
    }

    // Only the path's exact segments count, activation first; the key is read decoded and
    // must be there.
    void linkParsing_data() {
        // An empty `key` stands for a link that must not parse at all; `isNew` is then not looked
        // at.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("activation") << u"pnchat://app/active?key=abc"_s << u"abc"_s << true;
        QTest::newRow("reset") << u"pnchat://app/reset-password?key=abc"_s << u"abc"_s << false;
        QTest::newRow("both: activation")
            << u"pnchat://x/reset-password/active?key=k"_s << u"k"_s << true;
        QTest::newRow("host is not path") << u"pnchat://active?key=k"_s << QString() << false;
        QTest::newRow("segment inside a word")
            << u"pnchat://app/inactive?key=k"_s << QString() << false;
        QTest::newRow("longer segment")
            << u"pnchat://app/reset-passwords?key=k"_s << QString() << false;
        QTest::newRow("no key") << u"pnchat://app/reset-password"_s << QString() << false;
        QTest::newRow("empty key") << u"pnchat://app/reset-password?key="_s << QString() << false;
        // %26, %3D and %20 decode to "&", "=" and a blank. The query has to be split before
        // decoding, or the key would end at the "&" and come out as "a".
        QTest::newRow("encoded key")
            << u"pnchat://app/reset-password?key=a%26b%3Dc%20d"_s << u"a&b=c d"_s << false;
        QTest::newRow("other scheme")
            << u"https://example.test/active?key=k"_s << QString() << false;
    }
    void linkParsing() {
        QFETCH(QString, link);
        QFETCH(QString, key);
        QFETCH(bool, isNew);
        const std::optional<AuthLink> parsed = AuthLink::parse(QUrl(link));
        // Ties both cases together: a result is expected exactly when the row has a key.
        QCOMPARE(parsed.has_value(), !key.isEmpty());
        if (parsed) {
            QCOMPARE(parsed->key, key);
            QCOMPARE(parsed->isNew, isNew);
        }
    }

    // A key with reserved characters reaches the backend whole, as one query value.
    void linkKeyIsEncodedIntoTheRequest() {
        AuthWorld world;
        // Chosen so that pasting it in raw would show. `token=a&token=evil b/c` holds two values
        // named token, "a" and "evil b/c", instead of one.
        const QString key = u"a&token=evil b/c"_s;
        SetPasswordParam param;
        param.token = key;
        param.newPassword = u"Rahasia-baru-1"_s;
        param.confirmPassword = param.newPassword;
        // A refusal by the backend does not matter here, as just the request that went out is
        // examined. Other exception types are not caught.
        try {
            awaitTask(di().get<SetPasswordUseCase>().invoke(param));
        } catch (const ServerException&) {
        }
        const auto sent = world.backend.requestsTo(u"account/update-password"_s);
        QCOMPARE(sent.size(), 1);
        const QUrlQuery query(QString::fromLatin1(sent[0].query));
        // Asking for all values of `token` and comparing with a list of one catches a split key,
        // which reading just the first value would report less clearly.
        QCOMPARE(query.allQueryItemValues(u"token"_s, QUrl::FullyDecoded), QStringList{key});
    }

    // The page driven offscreen: the remembered e-mail, an empty password, a wrong password's
    // error toast, and a right one that leaves for the home frame.
    void signInPageOffscreen() {
        AuthWorld world;
        LoginHistoryEntity history;
        history.email = seedEmail();
        // Stored before the page is loaded, so that the page can find it when it fills the e-mail
        // field.
        awaitTask(AuthWorld::local().setLoginHistory(history));
        PageTree tree = PageTree::load(route_names::loginPage());
        QVERIFY(tree.window());
        QVERIFY(tree.shown("loginScreen"));
        QTRY_COMPARE(tree.item("loginEmailField")->property("text").toString(), seedEmail());
        tree.screenshots(u"auth_login"_s);

        QVERIFY(tree.click("loginButton"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Email dan Password tidak boleh kosong"_s);
        // Checked after the toast has appeared, when the press has been dealt with: the empty
        // password was stopped before any request.
        QCOMPARE(world.requestCount(u"auth/signin"_s), 0);

        QVERIFY(tree.type("loginPasswordField", u"salah-sekali"_s));
        QVERIFY(tree.click("loginButton"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Email atau kata sandi salah"_s);
        QVERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        // The box is looked up again on each try because it may not exist yet. A slide of exactly
        // 0 means it has come to rest, so the picture below does not catch it halfway.
        QTRY_VERIFY([&] { // the toast has slid in
            const QObject* box = tree.find("customToast");
            return box && box->property("slide").toDouble() == 0.0;
        }());
        tree.screenshots(u"auth_login_error"_s);
        // Counts the wrong password alone, because the earlier press with an empty one sent
        // nothing.
        QCOMPARE(world.requestCount(u"auth/signin"_s), 1);

        // The rejected password is still in the field, and `type` does not clear it, so the right
        // one would otherwise be mixed with the old text.
        tree.item("loginPasswordField")->setProperty("text", QString());
        QVERIFY(tree.type("loginPasswordField", seedPassword()));
        QVERIFY(tree.click("loginButton"));
        // The replacement is just recorded, so the sign-in page stays loaded and the phone layout
        // can be checked on the same tree.
        QTRY_COMPARE(world.replacedRoutes(), QStringList{route_names::homePage()});

        // Keeps a leftover toast out of the phone picture.
        CustomToast::instance().dismiss();
        tree.resize(420, 780);
        QTRY_VERIFY(tree.shown("loginMobileScreen"));
        tree.screenshots(u"auth_login_phone"_s);
    }

    // The wide sign-in page's lower right corner offers a newer published version from the
    // application's version record, asking the backend nothing itself; without a record, and
    // in the phone layout, the corner is empty.
    void updateCorner_data() {
        QTest::addColumn<bool>("published");
        QTest::newRow("newer version published") << true;
        QTest::newRow("nothing published") << false;
    }
    void updateCorner() {
        QFETCH(bool, published);
        AuthWorld world;
        // Has to happen before the version is fetched below, as the record is built from that
        // reply.
        if (!published)
            world.backend.world().changelogs = QJsonArray();
        PageTree tree = PageTree::load(route_names::loginPage());
        QVERIFY(tree.window());
        QVERIFY(tree.shown("loginScreen"));
        // The holder declared in the test window. The test starts the fetch itself, so a request
        // count of 1 belongs to this call and the corner adds none.
        auto* versions = qobject_cast<AppVersionCubit*>(tree.find("appVersionHolder"));
        QVERIFY(versions);
        versions->getLatestAppVersion();
        // Having data just means the fetch has finished. Whether a version came with it is the
        // separate `hasVersion`, which tells the two rows apart.
        QTRY_VERIFY(versions->state().hasData());
        QCOMPARE(versions->state().hasVersion(), published);
        QCOMPARE(world.requestCount(u"changelogs"_s), 1);
        if (!published) {
            // Checks more than visibility: the corner is inactive and the prompt cannot be found
            // in the tree at all.
            QVERIFY(!tree.item("signInUpdateCorner")->property("active").toBool());
            QVERIFY(!tree.find("selfUpdatePrompt"));
            return;
        }
        QTRY_VERIFY(tree.shown("updateAppButton"));
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(),
                 u"Perbaharui ke versi 1.1.0"_s);
        QQuickItem* button = tree.item("updateAppButton");
        // The button's lower right corner in window coordinates. The tree was loaded at the
        // default 1280 by 720, so a margin of 16 puts it at (1264, 704). Rounding absorbs
        // fractions left by scaling.
        const QPointF corner = button->mapToScene(QPointF(button->width(), button->height()));
        QCOMPARE(qRound(corner.x()), 1280 - 16);
        QCOMPARE(qRound(corner.y()), 720 - 16);
        QCOMPARE(world.requestCount(u"changelogs"_s), 1);
        // The pointer rests on the button's centre to bring up the tooltip, and it is not moved
        // away before the pictures are taken.
        QTest::mouseMove(
            tree.window(),
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(tree.shown("updateAppTooltip"));
        tree.screenshots(u"signin_update_corner"_s, u"_light"_s);

        QVERIFY(tree.click("updateAppButton"));
        QTRY_VERIFY(tree.find("updateAppDialog")->property("opened").toBool());
        QVERIFY(tree.click("updateLater"));
        QTRY_VERIFY(!tree.find("updateAppDialog")->property("visible").toBool());
        // Putting the update off closes the dialog but leaves the offer in its corner.
        QVERIFY(tree.shown("updateAppButton"));

        tree.resize(420, 780);
        QTRY_VERIFY(tree.shown("loginMobileScreen"));
        // `shown` is also false for an item that no longer exists, so this holds whether the phone
        // layout hides the button or drops it.
        QVERIFY(!tree.shown("updateAppButton"));
    }
};

// The class name is what the test program's group argument is matched against, by prefix and
// ignoring case: "login" picks this class and LoginFirstFrameTest as well.
PELNARI_TEST(LoginTest)
#include "test_login.moc"
