#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/window_release.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// A test's frame ends only once the pictures it is loading have come in: each tree has its own
// QML engine, and Qt 6.4's picture loader races the end of an engine while a download is
// under way.
class FrameEndTest : public QObject {
    Q_OBJECT
private slots:
    void endsOnceItsPicturesCameIn() {
        HomeWorld world;
        const QString avatar = u"files/avatars/agent-101.png"_s;
        world.backend.injectFault(avatar, FakeFault::hanging());
        std::optional<HomeTree> tree = HomeTree::load(1280);
        QVERIFY(tree->window());
        const auto loadingAvatars = [&] {
            QList<QObject*> found;
            for (QObject* picture : loadingPictures(tree->window()))
                if (picture->property("source").toString().endsWith(avatar))
                    found.append(picture);
            return found;
        };
        // The user's avatar in the rail is on its way, and held there.
        QTRY_VERIFY_WITH_TIMEOUT(!loadingAvatars().isEmpty(), appearLimitMs);
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        for (QObject* picture : loadingAvatars())
            changes.push_back(std::make_unique<QSignalSpy>(
                picture, SIGNAL(statusChanged(QQuickImageBase::Status))));
        // The download ends a moment after the test is done with the frame.
        QTimer::singleShot(0, &world.backend, [&world] {
            world.backend.clearFaults();
            world.backend.releaseHeldRequests();
        });
        tree.reset();

        for (const auto& change : changes) {
            QVERIFY(!change->isEmpty());
            QCOMPARE(change->constLast().constFirst().toInt(), 1); // Image.Ready
        }
    }
};

PELNARI_TEST(FrameEndTest)
#include "test_frame_end.moc"
