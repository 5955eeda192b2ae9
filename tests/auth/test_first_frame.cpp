#include "flow/after_next_frame.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

// The sign-in page's first frame is logged from the window's frame swap, which a threaded
// render loop emits on its own thread: the log line comes once however many frames follow.
class LoginFirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void actionRunsOnceForFramesSwappedOnAnotherThread() {
        QQuickWindow window;
        QObject context;
        int runs = 0;
        afterNextFrame(&window, &context, [&runs] { ++runs; });
        // Two swaps before this thread handles the first one's call.
        QThread* renderThread = QThread::create([&window] {
            emit window.frameSwapped();
            emit window.frameSwapped();
        });
        renderThread->start();
        QVERIFY(renderThread->wait(30000));
        delete renderThread;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(runs, 1);
        emit window.frameSwapped();
        QCOMPARE(runs, 1);
    }
};

PELNARI_TEST(LoginFirstFrameTest)
#include "test_first_frame.moc"
