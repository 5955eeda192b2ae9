#include "auth_world.h"
#include "core/constants/route_names.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "login_tree.h"
#include "support/appear_limit.h"
#include "support/posted_events.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types `email` into the sign-in page and opens the request form from its link.
bool openForgotPassword(const PageTree& tree, const QString& email) {
    if (!email.isEmpty() && !tree.type("loginEmailField", email))
        return false;
    if (!tree.click("forgotPasswordLink"))
        return false;
    return QTest::qWaitFor([&] { return tree.shown("forgotPasswordPage"); }, appearLimitMs);
}

} // namespace

// The password-reset request form, opened from the sign-in page against the fake backend.
class ForgotPasswordTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CustomToast::instance().dismiss(); }

    // The e-mail typed on the sign-in page comes along only when it is an address.
    void prefill_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("valid address") << seedEmail() << seedEmail();
        QTest::newRow("not an address") << u"dewi@"_s << QString();
        QTest::newRow("nothing typed") << QString() << QString();
    }
    void prefill() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        AuthWorld world;
        PageTree tree = PageTree::load(route_names::loginPage());
        QVERIFY(openForgotPassword(tree, typed));
        QCOMPARE(tree.item("forgotPasswordEmailField")->property("text").toString(), shown);
    }

    // Send checks the field before anything goes out.
    void sendRefusesBadInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << QString() << u"Email tidak boleh kosong"_s;
        QTest::newRow("not an address") << u"dewi@toko"_s << u"Email tidak valid"_s;
    }
    void sendRefusesBadInput() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        AuthWorld world;
        PageTree tree = PageTree::load(route_names::loginPage());
        QVERIFY(openForgotPassword(tree, QString()));
        if (!typed.isEmpty())
            QVERIFY(tree.type("forgotPasswordEmailField", typed));
        QVERIFY(tree.click("forgotPasswordSend"));
        QTRY_COMPARE(CustomToast::instance().message(), toast);
        QCOMPARE(world.requestCount(u"auth/reset-password"_s), 0);
        QVERIFY(tree.shown("forgotPasswordPage"));
    }

    // A sent request closes the form and the sign-in page confirms it; a refusal stays with
    // its text (the lowercase rule in the app's words); going back shows nothing.
    void outcomes() {
        AuthWorld world;
        PageTree tree = PageTree::load(route_names::loginPage());
        QVERIFY(openForgotPassword(tree, seedEmail()));
        tree.screenshots(u"auth_forgot_password"_s);

        world.backend.injectFault(
            "POST", u"auth/reset-password"_s,
            FakeFault::withStatus(
                400, envelope(400, u"Password must contain at least one lowercase letter"_s))
                .limitedTo(1));
        QVERIFY(tree.click("forgotPasswordSend"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Minimal 1 huruf kecil"_s);
        QVERIFY(tree.shown("forgotPasswordPage"));

        QVERIFY(tree.click("forgotPasswordSend"));
        QTRY_VERIFY(tree.shown("loginScreen"));
        QTRY_COMPARE(CustomToast::instance().message(),
                     u"Permintaan berhasil dikirim, silahkan cek email anda"_s);
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Success));
        const auto sent = world.backend.requestsTo(u"auth/reset-password"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].bodyJson().object().value(u"email"_s).toString(), seedEmail());

        CustomToast::instance().dismiss();
        QVERIFY(openForgotPassword(tree, QString()));
        QVERIFY(tree.click("forgotPasswordReturn"));
        QTRY_VERIFY(tree.shown("loginScreen"));
        // Going back sends nothing, so a toast could only come from what the click queued.
        QVERIFY(postedEventsDelivered());
        QVERIFY(!CustomToast::instance().showing());
        QCOMPARE(world.requestCount(u"auth/reset-password"_s), 2);

        tree.resize(420, 780);
        QVERIFY(openForgotPassword(tree, QString()));
        QTRY_VERIFY(tree.shown("forgotPasswordMobileScreen"));
        tree.screenshots(u"auth_forgot_password_phone"_s);
    }
};

PELNARI_TEST(ForgotPasswordTest)
#include "test_forgot_password.moc"
