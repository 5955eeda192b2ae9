/*
 * Checks the way from a holder's effects to the screen, first through a real page and the fake
 * backend, then by giving effects directly to the toast. The toast is one instance shared by the
 * tests, so its state has to be reset between them.
 */
#include "echo_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "kit_backend.h"
#include "kit_qml.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

const char* pageQml = R"(
import QtQuick
import Pelnari.KitProbe
Window {
    width: 1000; height: 700; visible: true
    EchoPage { anchors.fill: parent }
}
)";

} // namespace

// A page shows its holder's state and turns its effects into toasts.
class EffectsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row as well, so a toast from one row cannot satisfy the checks of the
    // next.
    void cleanup() { CustomToast::instance().dismiss(); }

    void pageShowsTheReplyTheFailureAsToastAndPassesOtherEffectsOn() {
        KitBackend kit;
        // The fault is bound to the path of one word, so the "salam" request still gets its normal
        // echo.
        kit.backend.injectFault(
            QStringLiteral("echo/rusak"),
            FakeFault::withStatus(400, "{\"status\":400,\"message\":\"Rusak\"}"));
        KitTree tree = loadTree(pageQml);
        QVERIFY(tree.root);
        auto* holder = tree.find<EchoCubit>("echoHolder");
        QObject* text = tree.find("echoText");
        QObject* page = tree.find("echoPage");
        QVERIFY(holder && text && page);

        holder->load(QStringLiteral("salam"));
        // This waits for the network reply; the QTRY below then gives the holder and the bindings
        // time to pass it on.
        QVERIFY(kit.waitForReplies(1));
        QTRY_COMPARE(text->property("text").toString(), QStringLiteral("echo/salam"));
        QVERIFY(!CustomToast::instance().showing());

        holder->load(QStringLiteral("rusak"));
        QVERIFY(kit.waitForReplies(1));
        QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Rusak"));
        QVERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        QCOMPARE(CustomToast::instance().message(), QStringLiteral("Rusak"));

        // Effects other than toasts pass on to the page.
        CustomToast::instance().dismiss();
        // Compared without waiting: the effect has to reach the page within the call itself.
        holder->point(QStringLiteral("qrc:/Orders.qml"));
        QCOMPARE(page->property("followedRoute").toString(), QStringLiteral("qrc:/Orders.qml"));
        QVERIFY(!CustomToast::instance().showing());
    }

    void toastEffectsShowAndOthersDoNot_data() {
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<int>("kind");
        QTest::newRow("success") << Effect::toastSuccess(QStringLiteral("Tersimpan"))
                                 << int(CustomToast::Success);
        QTest::newRow("error") << Effect::toastError(QStringLiteral("Gagal"))
                               << int(CustomToast::Error);
        QTest::newRow("info") << Effect::toastInfo(QStringLiteral("Info"))
                              << int(CustomToast::Info);
        // A kind of -1 marks an effect that showEffect must turn down: it returns false and no
        // toast appears.
        QTest::newRow("navigation") << Effect::navigate(QStringLiteral("qrc:/Page.qml")) << -1;
        QTest::newRow("dialog") << Effect::dialog(QStringLiteral("confirm"),
                                                  QStringLiteral("Yakin?"))
                                << -1;
    }
    void toastEffectsShowAndOthersDoNot() {
        QFETCH(Effect, effect);
        QFETCH(int, kind);
        // The return value and the visible toast are checked separately, as both have to agree
        // with the kind.
        QCOMPARE(CustomToast::instance().showEffect(effect), kind >= 0);
        QCOMPARE(CustomToast::instance().showing(), kind >= 0);
        if (kind >= 0) {
            QCOMPARE(CustomToast::instance().kind(), kind);
            QCOMPARE(CustomToast::instance().message(), effect.message);
        }
    }
};

PELNARI_TEST(EffectsTest)

#include "test_effects.moc"
