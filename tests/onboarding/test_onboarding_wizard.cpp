#include "core/configs/qml/app_theme.h"
#include "core/constants/route_names.h"
#include "core/services/navigator_key.h"
#include "cubits/onboarding/onboarding_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "onboarding_world.h"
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

// Past the introduction, on the personal-information step.
OnboardingTree openWizard() {
    OnboardingTree tree = OnboardingTree::load();
    if (tree.window() && tree.click("onboardingStart"))
        QTest::qWait(20);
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
    // UTF-16 units (those rows hand the holder the name: the test's keys are Latin-1 only).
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
        QTRY_VERIFY(tree.shown("onboardingName"));
        if (name.toLatin1() == name.toUtf8())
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
            QTest::qWait(100);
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
        QSignalSpy routes(&NavigatorKey::instance(), &NavigatorKey::replaceStackRequested);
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

    // A failed save shows the server's message and stays with the name as typed; removing the
    // picture saves the profile without one.
    void failedSaveAndRemovedPicture() {
        OnboardingWorld world(u"https://cdn.example.com/dewi.png"_s);
        OnboardingTree tree = openWizard();
        QTRY_VERIFY(tree.shown("onboardingRemovePhoto"));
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
        QVERIFY(tree.click("onboardingRemovePhoto"));
        QTRY_VERIFY(!tree.shown("onboardingRemovePhoto"));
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

    // Phones: the slides with their dots and Start, which leads to the same steps.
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
        QVERIFY(tree.click("onboardingMobileNext"));
        QTRY_COMPARE(wizardStep(tree), 1);
        QVERIFY(tree.shown("onboardingMobilePrevious"));
        shoot(tree, u"phone_channel_step"_s);
    }
};

PELNARI_TEST(OnboardingWizardTest)
#include "test_onboarding_wizard.moc"
