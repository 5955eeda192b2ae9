/*
 * Tests password changes at three levels: the form's own checks, the cubit's requests and states,
 * and the pages a user goes through. PasswordForm turns edits into five marks and decides whether
 * a save reaches ChangePasswordCubit, which sends it to the fake backend in HomeWorld. The tests
 * then read the recorded requests, the local stores and the toast or confirmation singleton. A
 * sign-in over HTTP with the new password shows that the backend really took it. For a password
 * set by token, the token must first be put into the backend's world.
 */
#include "account_tree.h"
#include "home_world.h"

#include "core/constants/preference_keys.h"
#include "core/constants/route_names.h"
#include "core/constants/secure_storage_keys.h"
#include "core/services/local/preference_store.h"
#include "cubits/change_password/change_password_cubit.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "flow/auth_navigation.h"
#include "flow/password_form.h"
#include "injection/service_locator.h"
#include "support/in_memory_secure_storage.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString changePath = u"user/password_change"_s;
const QString setPath = u"account/update-password"_s;
const QString newPassword = u"Batik-Baru-2026"_s;

// The cast is unchecked: it holds only while the service locator gives the in-memory store for
// SecureStorageService.
InMemorySecureStorage& secureStore() {
    return static_cast<InMemorySecureStorage&>(di().get<SecureStorageService>());
}

// The backend's answer to a sign-in with this password, over HTTP.
int signInStatus(HomeWorld& world, const QString& password) {
    const QJsonDocument body(QJsonObject{{u"email"_s, seedEmail()}, {u"password"_s, password}});
    return run(world.http.client->post("auth/signin", body)).status();
}

// The order is length, capital, digit, special, match; the expected lists in the tests rely on it.
QList<int> marksOf(const PasswordForm& form) {
    return {form.lengthMark(), form.capitalMark(), form.digitMark(), form.specialMark(),
            form.matchMark()};
}

// Plain ints, to fit the QList<int> that marksOf gives, and short so that a row of five reads as a
// table.
constexpr int P = PasswordForm::Passed;
constexpr int F = PasswordForm::Failure;

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, and QFETCH
// reads the columns of the current row by name.
class PasswordTest : public QObject {
    Q_OBJECT

private slots:
    // Each rule of the new password by itself; the confirmation stays empty.
    void checklist_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QList<int>>("marks");
        // Eight characters pass the length, and the missing capital fails the second mark. The
        // last mark fails because the text differs from the empty confirmation.
        QTest::newRow("lower case, digit, punctuation")
            << u"batik-12"_s << QList<int>{P, F, P, P, F};
        QTest::newRow("a blank is special") << u"Batik 12"_s << QList<int>{P, P, P, P, F};
        // The ß counts neither as a letter nor as a digit here, so it alone satisfies the special
        // mark.
        QTest::newRow("letters of another script are special")
            << u"Batikß12"_s << QList<int>{P, P, P, P, F};
        // Four characters plus 26 make 30, the longest length that passes; the next row has 31 and
        // fails. With the rows of 8 and 7 characters this fixes the range at 8 to 30.
        QTest::newRow("30 characters")
            << u"Ab1!"_s + QString(26, u'x') << QList<int>{P, P, P, P, F};
        QTest::newRow("31 characters")
            << u"Ab1!"_s + QString(27, u'x') << QList<int>{F, P, P, P, F};
        QTest::newRow("7 characters") << u"Ab1!xyz"_s << QList<int>{F, P, P, P, F};
        // An edit to an empty text counts as an edit: the first four marks become failures instead
        // of staying at None.
        QTest::newRow("empty matches the empty confirmation")
            << QString() << QList<int>{F, F, F, F, P};
    }
    void checklist() {
        QFETCH(QString, password);
        QFETCH(QList<int>, marks);
        PasswordForm form;
        // Before the first edit no mark is set, so a fresh form shows neither passes nor failures.
        QCOMPARE(marksOf(form),
                 (QList<int>{PasswordForm::None, PasswordForm::None, PasswordForm::None,
                             PasswordForm::None, PasswordForm::None}));
        form.passwordEdited(password);
        QCOMPARE(marksOf(form), marks);
    }

    // The match follows both fields; the confirmation leaves rows 1 to 4 alone.
    void confirmationChanges() {
        PasswordForm form;
        form.confirmationEdited(u"Batik-12"_s);
        // The password is still empty, so the match fails, while the four rules of the untouched
        // password stay at None.
        QCOMPARE(marksOf(form), (QList<int>{PasswordForm::None, PasswordForm::None,
                                            PasswordForm::None, PasswordForm::None, F}));
        form.passwordEdited(u"Batik-12"_s);
        QCOMPARE(form.matchMark(), P);
        // The confirmation is not edited again here; the password edit alone must bring the match
        // up to date.
        form.passwordEdited(u"Batik-123"_s);
        QCOMPARE(form.matchMark(), F);
        form.confirmationEdited(u"Batik-123"_s);
        QCOMPARE(form.matchMark(), P);
        // Clearing both fields does not take the form back to its untouched state: the rules fail,
        // and two empty texts match.
        form.passwordEdited(QString());
        form.confirmationEdited(QString());
        QCOMPARE(marksOf(form), (QList<int>{F, F, F, F, P}));
    }

    // Save sends only valid, matching input with a new password unlike the old one, and
    // nothing while a request runs; everything else is "Data tidak valid".
    void submitGate_data() {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("fieldsValid");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("sent");
        const QString old = seedPassword();
        QTest::newRow("valid") << old << newPassword << newPassword << true << false << true;
        QTest::newRow("never edited")
            << QString() << QString() << QString() << false << false << false;
        // All three texts are equal and the fields report valid, so the confirmation and the flags
        // give no ground for the refusal.
        QTest::newRow("same as the old one") << old << old << old << true << false << false;
        QTest::newRow("confirmation differs")
            << old << newPassword << newPassword + u"x"_s << true << false << false;
        // The texts are those of the valid row; only the flags that the fields report differ.
        QTest::newRow("a field reports invalid")
            << old << newPassword << newPassword << false << false << false;
        // The input is that of the valid row, so only the running request can stop it.
        QTest::newRow("a request runs")
            << old << newPassword << newPassword << true << true << false;
    }
    void submitGate() {
        QFETCH(QString, oldPassword);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(bool, fieldsValid);
        QFETCH(bool, busy);
        QFETCH(bool, sent);
        HomeWorld world;
        ChangePasswordCubit holder;
        if (busy) {
            // The held fault keeps the first request unanswered, which leaves the holder busy
            // while the form tries to save.
            FakeFault held;
            held.held = true;
            world.backend.injectFault(changePath, held);
            holder.changePassword(oldPassword, password, confirmation);
            // Waits until the held request has reached the backend, so that the count at the end
            // starts from a known 1.
            QTRY_COMPARE(world.backend.requestsTo(changePath).size(), 1);
        }
        PasswordForm form;
        // As the page's EffectToasts does.
        connect(&form, &PasswordForm::effect, &CustomToast::instance(), &CustomToast::showEffect);
        form.oldPasswordEdited(oldPassword);
        form.passwordEdited(password);
        form.confirmationEdited(confirmation);
        // The flags are set by property name, with one value for all three fields.
        for (const char* flag : {"oldPasswordValid", "passwordValid", "confirmationValid"})
            form.setProperty(flag, fieldsValid);
        // A marker replaces whatever an earlier row left in the shared toast, so a refusal has to
        // set its text anew.
        CustomToast::instance().showInfo(u"-"_s);

        // The return value tells whether the form passed the save on to the holder.
        QCOMPARE(form.changePassword(&holder), sent);
        if (!sent)
            QCOMPARE(CustomToast::instance().message(), u"Data tidak valid"_s);
        // One request is expected for a sent save and also for the busy row, where it is the held
        // one; a second would mean that the form let the save through.
        QTRY_COMPARE(world.backend.requestsTo(changePath).size(), qsizetype(sent || busy ? 1 : 0));
    }

    // A change ends the sign-in only once the backend took it: the tokens, the stored user,
    // the push token and "windowsId" are gone by the success, and the new password works.
    void changeEndsTheSignIn() {
        HomeWorld world;
        // The push token and windowsId are put in by hand, so that their absence later proves a
        // removal and not that they were never there.
        secureStore().values.insert(SecureStorageKeys::secureStorageKeyFCMToken, u"push"_s);
        di().get<PreferenceStore>().setString(PreferenceKeys::windowsId, u"win-1"_s);
        ChangePasswordCubit holder;
        QList<int> kinds;
        // Every state change is recorded, so the comparison below also fails on an extra or
        // repeated state.
        connect(&holder, &CubitBase::stateChanged, this,
                [&] { kinds.append(holder.state().kind); });

        holder.changePassword(seedPassword(), newPassword, newPassword);
        QTRY_COMPARE(kinds,
                     (QList<int>{ChangePasswordState::loading_, ChangePasswordState::success}));
        // No further wait here: the keys must already be gone when success is seen.
        for (const QString& key :
             {SecureStorageKeys::secureStorageKeyJwt, SecureStorageKeys::refreshTokenKey,
              SecureStorageKeys::loginUserKey, SecureStorageKeys::secureStorageKeyFCMToken})
            QVERIFY2(!secureStore().values.contains(key), qPrintable(key));
        QVERIFY(!di().get<PreferenceStore>().getString(PreferenceKeys::windowsId));
        QVERIFY(!di().get<AccountHelper>().user());
        // The new password gives 200 and the old one 400, so the backend replaced the password and
        // did not merely accept both.
        QCOMPARE(signInStatus(world, newPassword), 200);
        QCOMPARE(signInStatus(world, seedPassword()), 400);
    }

    // A refusal keeps the sign-in, and the same refusal twice reaches the form twice.
    void refusedChangeKeepsTheSignIn() {
        HomeWorld world;
        ChangePasswordCubit holder;
        int failures = 0;
        // Counts the notifications instead of reading the last state, because two equal refusals
        // leave the same state behind.
        connect(&holder, &CubitBase::stateChanged, this, [&] {
            if (holder.state().failed()) {
                QCOMPARE(holder.state().message, u"Kata sandi lama salah"_s);
                ++failures;
            }
        });
        holder.changePassword(u"bukan-ini"_s, newPassword, newPassword);
        QTRY_COMPARE(failures, 1);
        // The text is the same as before; a holder that skipped equal states would leave the count
        // at 1.
        holder.changePassword(u"bukan-ini"_s, newPassword, newPassword);
        QTRY_COMPARE(failures, 2);
        // The token and the user are what a successful change removes, so both must still be
        // there.
        QVERIFY(secureStore().values.contains(SecureStorageKeys::secureStorageKeyJwt));
        QVERIFY(di().get<AccountHelper>().user());
    }

    // "is_new" only for an activation; the key travels whole as the "token" query value.
    void setPasswordRequest_data() {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("token");
        // Unescaped, the & would end the value and the backend would see a+b; the token has to
        // arrive whole.
        QTest::newRow("reset") << false << u"a+b&c"_s;
        QTest::newRow("activation") << true << u"kunci biasa"_s;
    }
    void setPasswordRequest() {
        QFETCH(bool, isNew);
        QFETCH(QString, token);
        HomeWorld world;
        // Ties the token to the seed user, whose password the request then sets.
        world.backend.world().resetTokens.insert(token, seedEmail());
        ChangePasswordCubit holder;
        holder.setPassword(newPassword, newPassword, token, isNew);
        QTRY_VERIFY(holder.state().succeeded());

        const QList<RecordedRequest> sent = world.backend.requestsTo(setPath);
        QCOMPARE(sent.size(), 1);
        // The whole body is compared, so a reset that sent is_new as false would fail too: the key
        // must be missing.
        QJsonObject expected{{u"new_password"_s, newPassword},
                             {u"confirm_password"_s, newPassword}};
        if (isNew)
            expected.insert(u"is_new"_s, true);
        QCOMPARE(sent[0].bodyJson().object(), expected);
        const QUrlQuery query(QString::fromLatin1(sent[0].query));
        // Comparing with a list of one also rules out a second token value in the query.
        QCOMPARE(query.allQueryItemValues(u"token"_s, QUrl::FullyDecoded), QStringList{token});
        // Setting a password by token ends an existing sign-in as well, as a change does.
        QVERIFY(!di().get<AccountHelper>().user());
        QCOMPARE(signInStatus(world, newPassword), 200);
    }

    // Every reply ends the request: a 200 without "message" is a success, a body that does
    // not read a failure with a text to show.
    void everyReplyEndsTheRequest_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("200 without message") << QByteArray(R"({"status":200})") << true;
        QTest::newRow("200 that does not read") << QByteArray("<html>") << false;
    }
    void everyReplyEndsTheRequest() {
        QFETCH(QByteArray, body);
        QFETCH(bool, succeeded);
        HomeWorld world;
        // Both rows answer with status 200, so only the body decides between success and failure.
        world.backend.injectFault(changePath, FakeFault::withStatus(200, body));
        ChangePasswordCubit holder;
        holder.changePassword(seedPassword(), newPassword, newPassword);
        // The holder starts in init, which is not loading either; without the second condition the
        // wait could end before the request began.
        QTRY_VERIFY(!holder.state().loading() && holder.state().kind != ChangePasswordState::init);
        QCOMPARE(holder.state().succeeded(), succeeded);
        // The message is empty exactly when the request succeeded, so a failure always brings a
        // text here.
        QCOMPARE(holder.state().message.isEmpty(), succeeded);
    }

    // The backend's lower-case rule in the user's words; other texts as they came.
    void refusalTexts() {
        QCOMPARE(PasswordForm::failureText(u"must contain at least one lowercase letter"_s),
                 u"Minimal 1 huruf kecil"_s);
        QCOMPARE(PasswordForm::failureText(u"Kata sandi lama salah"_s), u"Kata sandi lama salah"_s);
    }

    // The desktop profile menu's Password entry, as a user goes through it: an untouched
    // Save, the checklist while typing, the change, the notice, and the sign-in page after
    // OK, where the new password signs in.
    void changePasswordInTheProfileMenu() {
        HomeWorld world;
        AccountTree tree = AccountTree::home();
        auto* menu = tree.find<MenuUserCubit>("menuUserHolder");
        QVERIFY(menu);
        // The menu is switched through its holder; the clicks start with the entries of the
        // profile area.
        menu->selectMenu(MenuUserCubit::EditProfile);
        QTRY_VERIFY(tree.shown("editProfileScreen"));
        QVERIFY(tree.click("menuPassword"));
        QTRY_VERIFY(tree.shown("changePasswordScreen"));

        QVERIFY(tree.click("changePasswordSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Data tidak valid"_s);

        QVERIFY(tree.type("oldPasswordInput", seedPassword()));
        QVERIFY(tree.type("newPasswordInput", newPassword));
        // The confirmation is still empty at this point, so the match row has the failure colour.
        QCOMPARE(tree.shownItem(u"checkMatchText"_s)->property("color").value<QColor>(),
                 QColor(0xDF4D4D));
        QVERIFY(tree.type("confirmPasswordInput", newPassword));
        // The new password has 15 characters with capitals, digits and hyphens, and the
        // confirmation now equals it, so all five rows take the colour of a pass.
        for (const char* row : {"checkLengthText", "checkCapitalText", "checkDigitText",
                                "checkSpecialText", "checkMatchText"})
            QTRY_COMPARE(tree.shownItem(QLatin1String(row))->property("color").value<QColor>(),
                         QColor(0x7BA84E));
        tree.screenshots(u"account_change_password"_s);

        // Taken before the save, because the list may already hold entries; the test then expects
        // exactly one more.
        const qsizetype pagesBefore = world.http.signInPages->size();
        QVERIFY(tree.click("changePasswordSave"));
        // The notice appears after the backend's answer, hence the wait; its texts can then be
        // read directly.
        QTRY_VERIFY(Confirmation::instance().showing());
        QCOMPARE(Confirmation::instance().message(),
                 u"Password telah diganti silahkan login kembali"_s);
        QCOMPARE(Confirmation::instance().titleSubmit(), u"OK"_s);
        // Without a cancel button the user can only confirm, and confirming leads to the sign-in
        // page.
        QVERIFY(Confirmation::instance().disableCancelButton());
        tree.screenshots(u"account_password_changed"_s);
        // Stands for the click on OK.
        Confirmation::instance().submit();
        QTRY_COMPARE(world.http.signInPages->size(), pagesBefore + 1);
        QCOMPARE(world.http.signInPages->last().first().toString(), route_names::loginPage());
        QCOMPARE(signInStatus(world, newPassword), 200);
    }

    // Return on either entry leaves the area for the inbox.
    void returnLeavesForTheInbox_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        // Each row pairs a menu entry with the return button of the page it opens.
        QTest::newRow("general information")
            << u"menuGeneralInformation"_s << u"editProfileReturn"_s;
        QTest::newRow("password") << u"menuPassword"_s << u"changePasswordReturn"_s;
    }
    void returnLeavesForTheInbox() {
        QFETCH(QString, entry);
        QFETCH(QString, button);
        HomeWorld world;
        AccountTree tree = AccountTree::home();
        auto* menu = tree.find<MenuUserCubit>("menuUserHolder");
        menu->selectMenu(MenuUserCubit::EditProfile);
        QTRY_VERIFY(tree.shown("editProfileMenuScreen"));
        QVERIFY(tree.click(entry));
        QTRY_VERIFY(tree.shownItem(button));
        QVERIFY(tree.click(button));
        // The return is judged by the menu's state, which must go back to Chat.
        QTRY_COMPARE(menu->state().menu, int(MenuUserCubit::Chat));
        // Looks for the object itself and not for its visibility, so the area must be gone from
        // the tree.
        QTRY_VERIFY(!tree.find("editProfileMenuScreen"));
    }

    // The page a reset link opens, at desktop and phone width: the password is set and the
    // page closes, and the new password signs in.
    void setPasswordPage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("screen");
        // The width alone selects the layout, and each layout has a screen name of its own.
        QTest::newRow("desktop") << 1280 << u"setPasswordScreen"_s;
        QTest::newRow("phone") << 390 << u"setPasswordMobileScreen"_s;
    }
    void setPasswordPage() {
        QFETCH(int, width);
        QFETCH(QString, screen);
        HomeWorld world;
        world.backend.world().resetTokens.insert(u"kunci-reset"_s, seedEmail());
        // The phone row runs at 390x780 and the desktop row at 1280x720.
        AccountTree tree = AccountTree::page(AuthNavigation::setPasswordRoute(),
                                             {{u"token"_s, u"kunci-reset"_s}, {u"isNew"_s, false}},
                                             width, width < 600 ? 780 : 720);
        QTRY_VERIFY(tree.shown(screen));
        // Both fields are untouched, so this Save must end in the toast and not in a request.
        QVERIFY(tree.click("setPasswordSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Data tidak valid"_s);
        QVERIFY(tree.type("newPasswordInput", newPassword));
        // The extra letter makes the confirmation differ, and the screenshot below shows the page
        // in that state.
        QVERIFY(tree.type("confirmPasswordInput", newPassword + u"x"_s));
        tree.screenshots(width < 600 ? u"account_set_password_phone"_s : u"account_set_password"_s);
        QVERIFY(tree.click("setPasswordSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Data tidak valid"_s);
        // Neither of the two refused saves may have reached the backend.
        QCOMPARE(world.backend.requestsTo(setPath).size(), 0);

        // The toast took the focus: back into the confirmation to take the extra letter out.
        QVERIFY(tree.type("confirmPasswordInput", QString()));
        // The empty text above left the cursor at the end, so one Backspace removes the x and the
        // two fields match.
        QTest::keyClick(tree.window(), Qt::Key_Backspace);
        QVERIFY(tree.click("setPasswordSave"));
        // The item under the page shows again only after the page has been popped.
        QTRY_VERIFY(tree.shown("pageBelow"));
        // Three saves were clicked, and only the last one was sent.
        QCOMPARE(world.backend.requestsTo(setPath).size(), 1);
        QCOMPARE(signInStatus(world, newPassword), 200);
    }

    // An activation link that reaches the sign-in page opens the page over it; once the
    // password is set the sign-in page says so.
    void linkOnTheSignInPage() {
        HomeWorld world;
        // The same key stands in the link below; the request can succeed only if it is carried
        // over as the token.
        world.backend.world().resetTokens.insert(u"kunci-aktivasi"_s, seedEmail());
        AccountTree tree = AccountTree::page(route_names::loginPage(), {});
        QTRY_VERIFY(tree.shown("loginPage"));
        // Hands the link straight to the navigation, without the operating system's part in
        // opening it.
        AuthNavigation::instance().openAppLink(QUrl(u"pnchat://app/active?key=kunci-aktivasi"_s));
        QTRY_VERIFY(tree.shown("setPasswordScreen"));
        QVERIFY(tree.type("newPasswordInput", newPassword));
        QVERIFY(tree.type("confirmPasswordInput", newPassword));
        QVERIFY(tree.click("setPasswordSave"));
        QTRY_VERIFY(!tree.shown("setPasswordScreen"));
        QTRY_COMPARE(CustomToast::instance().message(),
                     u"Password tersimpan. Silakan login kembali."_s);
        const QList<RecordedRequest> sent = world.backend.requestsTo(setPath);
        QCOMPARE(sent.size(), 1);
        // The active link must lead to an activation, which the request shows by is_new.
        QVERIFY(sent[0].bodyJson().object().value(u"is_new"_s).toBool());
        QCOMPARE(signInStatus(world, newPassword), 200);
    }

    // The phone drawer's "Ganti Password" opens the form as a page of its own, and its back
    // arrow closes it.
    void phoneDrawerOpensTheForm() {
        HomeWorld world;
        // At this size the home route shows its mobile screen, which has the drawer.
        AccountTree tree = AccountTree::page(route_names::homePage(), {}, 390, 780);
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
        QVERIFY(tree.click("homeAppBarMenu"));
        // Clicked once it has fully opened, not while it slides in.
        QTRY_VERIFY(tree.find("mobileDrawer")->property("opened").toBool());
        QVERIFY(tree.click("drawerChangePassword"));
        QTRY_VERIFY(tree.shown("changePasswordMobileScreen"));
        QVERIFY(tree.click("appBarBack"));
        // Both are checked: the form has gone and the home screen is what shows again.
        QTRY_VERIFY(!tree.shown("changePasswordMobileScreen"));
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// after it.
PELNARI_TEST(PasswordTest)

#include "test_password.moc"
