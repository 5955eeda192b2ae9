#include "feature/presentation/widgets/toast.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"
#include "ui_support/settled_centre.h"
#include "ui_support/ui_test_env.h"
#include "ui_support/window_release.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const char* plainHostQml = R"(
import QtQuick
import Pelnari.Widgets
Window {
    width: 800; height: 600; visible: true
    ToastHost { anchors.fill: parent }
}
)";

} // namespace

class PlainToastTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_box = nullptr;

private slots:
    void init() {
        m_engine = std::make_unique<QQmlEngine>();
        watchQmlMessages();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        component.setData(plainHostQml, QUrl());
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_box = qobject_cast<QQuickItem*>(
            LoadedRoot::findItem(m_window->contentItem(), QStringLiteral("plainToast")));
        QVERIFY(m_box);
    }

    void cleanup() {
        Toast::instance().dismiss();
        releaseWindowThenEngine(m_window, m_engine);
    }

    void dismissWithNothingShownDoesNothing() {
        Toast& toast = Toast::instance();
        QSignalSpy changed(&toast, &Toast::changed);
        toast.dismiss();
        QCOMPARE(changed.size(), 0);
        QVERIFY(!m_box->isVisible());
    }

    // Shown centred at 70 %, faded out after two seconds, and still in place, invisible.
    void showsCentredThenFades() {
        Toast::instance().show(QStringLiteral("Tekan sekali lagi untuk keluar"));
        QVERIFY(m_box->isVisible());
        QCOMPARE(m_box->opacity(), 0.7);
        const QPoint centre = settledCentre(m_box);
        // Centring snaps to whole pixels.
        QVERIFY(qAbs(centre.x() - 400) <= 1 && qAbs(centre.y() - 300) <= 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_box->opacity(), 0.0, 6000);
        QVERIFY(Toast::instance().inserted());
        QVERIFY(m_box->isVisible());
    }

    // A second show replaces the first at once and gets its own full display time.
    void secondShowRestartsTheTime() {
        Toast& toast = Toast::instance();
        toast.show(QStringLiteral("first"));
        // Three quarters of the first one's time: the time itself is what is tested.
        QTest::qWait(1500);
        toast.show(QStringLiteral("second"));
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QCOMPARE(toast.message(), QStringLiteral("second"));
        QCOMPARE(m_box->opacity(), 0.7);
        // Fading starts a full display time after the second show, not half a second after
        // it as the first one's time would have it (coarse timers may fire 5 % early).
        QTRY_VERIFY_WITH_TIMEOUT(m_box->opacity() < 0.7, 20000);
        QVERIFY2(sinceSecond.elapsed() >= toast.displayMs() * 9 / 10,
                 qPrintable(QString::number(sinceSecond.elapsed())));
    }

    void dismissHidesIt() {
        Toast::instance().show(QStringLiteral("hint"));
        QVERIFY(m_box->isVisible());
        Toast::instance().dismiss();
        QVERIFY(!m_box->isVisible());
    }
};

PELNARI_TEST(PlainToastTest)
#include "test_plain_toast.moc"
