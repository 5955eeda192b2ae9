#include "core/configs/qml/app_theme.h"
#include "core/constants/route_names.h"
#include "core/services/ui_context.h"
#include "cubits/onboarding/onboarding_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "onboarding_world.h"
#include "support/posted_events.h"
#include "support/test_registry.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

int wizardStep(const OnboardingTree& tree) {
    return tree.find<OnboardingCubit>("onboardingHolder")->state().step;
}

void shoot(const OnboardingTree& tree, const QString& name) {
    tree.screenshot(u"onboarding_"_s + name + u".png"_s);
    AppTheme::instance().setDark(true);
    tree.screenshot(u"onboarding_"_s + name + u"_dark.png"_s);
    AppTheme::instance().setDark(false);
}

// The GET requests the backend received whose path starts with `prefix`.
qsizetype readsOf(const OnboardingWorld& world, const QString& prefix) {
    qsizetype count = 0;
    for (const RecordedRequest& request : world.backend.requests())
        count += request.method == "GET" && request.path.startsWith(prefix) ? 1 : 0;
    return count;
}

// Past the introduction, on the personal-information step.
OnboardingTree openWizard() {
    OnboardingTree tree = OnboardingTree::load();
    if (tree.window() && tree.click("onboardingStart") &&
        !QTest::qWaitFor([&] { return tree.shown("onboardingWizard"); }, 30000))
        qWarning("the onboarding wizard did not open");
    return tree;
}

} // namespace

// The onboarding page by its route against the fake backend: introduction, the name rules of
// the personal-information step, the steps into the home frame, a failed save and back.
class OnboardingWizardTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        Toast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // The introduction card first; Start replaces it with the wizard on the first step, whose
    // header lists every title, "Finished" last, and which offers no Previous.
    void introductionThenWizard() {
        OnboardingWorld world;
        OnboardingTree tree = OnboardingTree::load();
        QVERIFY(tree.window());
        QVERIFY(tree.shown("onboardingIntroduction"));
        QCOMPARE(tree.text("onboardingWelcomeTitle"), u"Selamat Bergabung di Pelnari Chat!"_s);
        QVERIFY(!tree.shown("onboardingWizard"));
        shoot(tree, u"introduction"_s);

        QVERIFY(tree.click("onboardingStart"));
        QTRY_VERIFY(tree.shown("onboardingWizard"));
        QVERIFY(!tree.shown("onboardingIntroduction"));
        QVERIFY(tree.shown("onboardingProfileStep"));
        QVERIFY(tree.shown("wizardNext"));
        QVERIFY(!tree.shown("wizardPrevious"));
        // The profile page in its onboarding form: the header with its introduction, the
        // photo and the name; no buttons of its own and no e-mail row.
        QTRY_VERIFY(tree.shownItem(u"editProfileOnboardingIntro"_s));
        QCOMPARE(tree.shownItem(u"editProfileOnboardingTitle"_s)->property("text").toString(),
                 u"Informasi Personal"_s);
        QCOMPARE(tree.shownItem(u"editProfileOnboardingIntro"_s)->property("text").toString(),
                 u"Kamu dapat mengatur foto profil untuk ditampilkan sebagai avatar di Pelnari "
                 u"Chat. Jangan lupa lengkapi nama pengguna juga, ya!"_s);
        QVERIFY(tree.shownItem(u"editProfileName"_s));
        QVERIFY(tree.shownItem(u"changePhoto"_s));
        QVERIFY(!tree.shownItem(u"editProfileSave"_s));
        QVERIFY(!tree.shownItem(u"editProfileReturn"_s));
        QVERIFY(!tree.shownItem(u"editProfileEmail"_s));
        QCOMPARE(tree.item("onboardingWizard")->property("titles").toStringList(),
                 (QStringList{u"Informasi Personal"_s, u"Integrasi Channel"_s,
                              u"Balas Cepat (Opsional)"_s, u"Balas Otomatis (Opsional)"_s,
                              u"Selesai"_s}));
        // The name field starts with the cached user's name.
        QCOMPARE(tree.find<OnboardingCubit>("onboardingHolder")->state().name, u"Dewi Lestari"_s);
        shoot(tree, u"profile_step"_s);
    }

    // Next on the personal-information step, by the name as typed: "saved" sends the name as
    // typed and moves to the channel step; "too long" shows the error toast and stays;
    // "nothing" sends nothing and stays, without a message. The limit counts characters, not
    // UTF-16 units (those rows hand the holder the name: the test's keys are Latin-1 only,
    // and the name field takes no more than 30).
    void nameRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome");
        const QString grin = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("30 characters") << QString(30, u'a') << "saved";
        QTest::newRow("31 characters") << QString(31, u'a') << "too long";
        QTest::newRow("spaces only") << u"     "_s << "nothing";
        QTest::newRow("empty") << QString() << "nothing";
        QTest::newRow("spaces around, kept") << u"  Dewi  "_s << "saved";
        QTest::newRow("30 with the spaces counted") << u" "_s + QString(29, u'b') << "saved";
        QTest::newRow("31 with the spaces counted")
            << u" "_s + QString(29, u'b') + u" "_s << "too long";
        QTest::newRow("30 emoji") << grin.repeated(30) << "saved";
        QTest::newRow("31 emoji") << grin.repeated(31) << "too long";
    }
    void nameRules() {
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        OnboardingWorld world;
        OnboardingTree tree = openWizard();
        QTRY_VERIFY(tree.shownItem(u"editProfileName"_s));
        // The field stops input at 30 characters: longer names reach the holder directly.
        if (name.toLatin1() == name.toUtf8() && name.size() <= 30)
            tree.typeName(name);
        else
            tree.find<OnboardingCubit>("onboardingHolder")->nameChanged(name);
        QVERIFY(tree.click("wizardNext"));
        if (outcome == "saved"_L1) {
            QTRY_COMPARE(wizardStep(tree), 1);
            QCOMPARE(world.profileSaves().size(), 1);
            const QJsonObject body = world.profileSaves().first();
            QCOMPARE(body.value("name"_L1).toString(), name);
            QCOMPARE(body.value("is_onboard"_L1).toBool(), true);
            QVERIFY(!CustomToast::instance().showing());
        } else {
            // The press is refused at once; a save would show at once.
            QVERIFY(postedEventsDelivered());
            QVERIFY(!tree.find<OnboardingCubit>("onboardingHolder")->state().saving);
            QCOMPARE(wizardStep(tree), 0);
            QVERIFY(world.profileSaves().isEmpty());
            QCOMPARE(CustomToast::instance().showing(), outcome == "too long"_L1);
            if (outcome == "too long"_L1)
                QCOMPARE(CustomToast::instance().message(),
                         u"Nama terlalu panjang, maksimal 30 karakter"_s);
        }
    }

    // Channel, quick reply, auto reply by Next; Previous goes back to the profile, whose Next
    // saves again; Next on the auto-reply step replaces the stack with the home frame, so the
    // "Finished" step is never shown.
    void stepsLeadHome() {
        OnboardingWorld world;
        OnboardingTree tree = openWizard();
        QSignalSpy routes(&UiContext::instance().pages(), &PageNavigator::replaceStackRequested);
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(wizardStep(tree), 1);
        QVERIFY(tree.shown("wizardPrevious"));
        QVERIFY(tree.click("wizardPrevious"));
        QTRY_COMPARE(wizardStep(tree), 0);
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(wizardStep(tree), 1);
        QCOMPARE(world.profileSaves().size(), 2);
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(wizardStep(tree), 2);
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(wizardStep(tree), 3);
        shoot(tree, u"auto_reply_step"_s);
        QVERIFY(routes.isEmpty());
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(routes.size(), 1);
        QCOMPARE(routes.first().first().toString(), route_names::homePage());
        QCOMPARE(wizardStep(tree), 3);
    }

    // Every step after the profile shows its module's page in its onboarding form, on wide
    // windows and on phones: the channel choice, the quick-reply templates, the auto replies.
    // A module's page is made, and reads from the backend, only once its step is shown; Next
    // on the last step leads home. Each step is photographed.
    void stepsShowModules_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Per step: the page, a part of the first screen that only the onboarding form or that
        // layout shows, and the first screen's content as the backend sent it.
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QStringList>("contents");
        const QStringList pages{u"channelPage"_s, u"quickReplyPage"_s, u"autoReplyPage"_s};
        QTest::newRow("desktop") << 1280 << 720 << pages
                                 << QStringList{u"channelChoiceIntro"_s,
                                                u"quickReplyOnboardingHint"_s,
                                                u"autoReplyOnboardingHint"_s}
                                 << QStringList{u"channelItem0"_s, u"quickReplyCard0"_s,
                                                u"autoReplyRow0"_s};
        QTest::newRow("phone") << 420 << 800 << pages
                               << QStringList{u"channelOnboardingNext"_s,
                                              u"quickReplyMobileScreen"_s,
                                              u"autoReplyMobileScreen"_s}
                               << QStringList{u"channelMobileItem0"_s, u"quickReplyRow0"_s,
                                              u"autoReplyCard0"_s};
    }
    void stepsShowModules() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, screens);
        QFETCH(QStringList, contents);
        const bool phone = width < 600;
        const QString next = phone ? u"onboardingMobileNext"_s : u"wizardNext"_s;
        const QStringList reads{u"channel/list/group"_s, u"quick-reply/category"_s, u"autoreply"_s};
        const QStringList names{u"channel"_s, u"quick_reply"_s, u"auto_reply"_s};

        OnboardingWorld world;
        OnboardingTree tree = OnboardingTree::load(width, height);
        QVERIFY(tree.window());
        QVERIFY(tree.click(phone ? u"onboardingMobileStart"_s : u"onboardingStart"_s));
        QTRY_VERIFY(tree.shown(u"onboardingProfileStep"_s));
        QSignalSpy routes(&UiContext::instance().pages(), &PageNavigator::replaceStackRequested);
        for (int step = 0; step < pages.size(); ++step) {
            for (int later = step; later < pages.size(); ++later) {
                QVERIFY2(!tree.find(pages[later]), qPrintable(pages[later]));
                QCOMPARE(readsOf(world, reads[later]), 0);
            }
            // The phone profile page saves with its own forward arrow.
            if (phone && step == 0)
                QVERIFY(tree.clickAt(tree.shownItem(u"editProfileForward"_s)));
            else
                QVERIFY(tree.click(next));
            QTRY_COMPARE(wizardStep(tree), step + 1);
            QTRY_VERIFY2(tree.shown(pages[step]), qPrintable(pages[step]));
            QTRY_VERIFY2(tree.shown(screens[step]), qPrintable(screens[step]));
            QTRY_VERIFY2(tree.shown(contents[step]), qPrintable(contents[step]));
            QVERIFY(readsOf(world, reads[step]) > 0);
            // A phone screen carries the flag for its own onboarding controls.
            const QVariant flag = tree.find(screens[step])->property("isOnboarding");
            QVERIFY(!flag.isValid() || flag.toBool());
            QVERIFY(tree.shown(next));
            if (step == 0 && !phone)
                QCOMPARE(tree.text(u"channelChoiceTitle"_s), u"Integrasi Channel"_s);
            shoot(tree, (phone ? u"phone_"_s : u"desktop_"_s) + names[step] + u"_step"_s);
        }
        QVERIFY(routes.isEmpty());
        QVERIFY(tree.click(next));
        QTRY_COMPARE(routes.size(), 1);
        QCOMPARE(routes.first().first().toString(), route_names::homePage());
    }

    // A failed save shows the server's message and stays with the name as typed; removing the
    // picture saves the profile without one.
    void failedSaveAndRemovedPicture() {
        OnboardingWorld world(u"https://cdn.example.com/dewi.png"_s);
        OnboardingTree tree = openWizard();
        QTRY_VERIFY(tree.shownItem(u"deletePhoto"_s));
        QTRY_COMPARE(tree.find<OnboardingCubit>("onboardingHolder")->state().picture,
                     u"https://cdn.example.com/dewi.png"_s);
        world.backend.injectFault(
            "PUT", u"user/profile/update"_s,
            FakeFault::withStatus(422, R"({"status":422,"message":"Nama sudah dipakai"})"));
        tree.typeName(u"Dewi L"_s);
        QVERIFY(tree.click("wizardNext"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Nama sudah dipakai"_s);
        QCOMPARE(wizardStep(tree), 0);
        QCOMPARE(tree.find<OnboardingCubit>("onboardingHolder")->state().name, u"Dewi L"_s);

        world.backend.clearFaults();
        QVERIFY(tree.clickAt(tree.shownItem(u"deletePhoto"_s)));
        QTRY_VERIFY(tree.find<OnboardingCubit>("onboardingHolder")->state().picture.isEmpty());
        QVERIFY(tree.click("wizardNext"));
        QTRY_COMPARE(wizardStep(tree), 1);
        const QJsonObject saved = world.profileSaves().last();
        QCOMPARE(saved.value("name"_L1).toString(), u"Dewi L"_s);
        QVERIFY(saved.value("picture"_L1).isNull());
    }

    // A single back request is refused with the exit hint.
    void backShowsExitHint() {
        OnboardingWorld world;
        OnboardingTree tree = openWizard();
        QTRY_VERIFY(tree.shown("onboardingScreen"));
        tree.item("onboardingScreen")->forceActiveFocus();
        QTest::keyClick(tree.window(), Qt::Key_Back);
        QTRY_VERIFY(Toast::instance().inserted());
        QCOMPARE(Toast::instance().message(), u"Tekan sekali lagi untuk keluar"_s);
        QVERIFY(tree.shown("onboardingScreen"));
    }

    // Phones: the slides with their dots and Start, which opens the profile page in its
    // onboarding form: its back arrow returns to the slides; its forward arrow saves the name
    // as typed, marked as the set-up's, and goes on to the channel step.
    void phoneLayout() {
        OnboardingWorld world;
        OnboardingTree tree = OnboardingTree::load(420, 800);
        QTRY_VERIFY(tree.shown("onboardingMobileScreen"));
        QCOMPARE(tree.item("onboardingSlides")->property("currentIndex").toInt(), 0);
        QCOMPARE(tree.item("onboardingDots")->property("count").toInt(), 6);
        shoot(tree, u"phone_slides"_s);
        QVERIFY(tree.click("onboardingMobileStart"));
        QTRY_VERIFY(tree.shown("onboardingProfileStep"));
        QVERIFY(!tree.shown("onboardingMobilePrevious"));
        QVERIFY(!tree.shown("onboardingMobileNext"));
        QTRY_VERIFY(tree.shownItem(u"editProfileForward"_s));
        QCOMPARE(tree.shownItem(u"appBarTitle"_s)->property("text").toString(),
                 u"Informasi Personal"_s);
        QVERIFY(tree.shownItem(u"editProfileEmail"_s));
        QVERIFY(!tree.shownItem(u"editProfileSave"_s));
        shoot(tree, u"phone_profile_step"_s);
        QVERIFY(tree.clickAt(tree.shownItem(u"appBarBack"_s)));
        QTRY_VERIFY(tree.shown("onboardingSlides"));
        QVERIFY(world.profileSaves().isEmpty());

        QVERIFY(tree.click("onboardingMobileStart"));
        QTRY_VERIFY(tree.shownItem(u"editProfileForward"_s));
        tree.typeName(u" Dewi M"_s);
        QVERIFY(tree.clickAt(tree.shownItem(u"editProfileForward"_s)));
        QTRY_COMPARE(wizardStep(tree), 1);
        QCOMPARE(world.profileSaves().size(), 1);
        QCOMPARE(world.profileSaves().first().value("name"_L1).toString(), u" Dewi M"_s);
        QCOMPARE(world.profileSaves().first().value("is_onboard"_L1).toBool(), true);
        QVERIFY(tree.shown("onboardingMobilePrevious"));
        shoot(tree, u"phone_channel_step"_s);
    }
};

PELNARI_TEST(OnboardingWizardTest)
#include "test_onboarding_wizard.moc"
