/*
 * Opens a QML window on a picture served by a fake backend, clicks through to the viewer's save
 * button and checks the toast, the dialog calls and the file on disk. Three data rows drive one
 * test body, which builds a new engine and window each time, while the backend, the temporary
 * folder and the save services last for the whole run. The services are registered before the
 * first window is made, and the cleanup after each row resets the shared toast, theme and faults
 * so that no row sees the state of the one before.
 */
#include "core/configs/qml/app_theme.h"
#include "core/utils/file_utils.h"
#include "fake_backend.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"
#include "photo_viewer/picture_window.h"
#include "qml_plugin_imports.h"
#include "seed_folder.h"
#include "support/qml_messages.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/settled_picture.h"
#include "ui_support/window_release.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The file utilities QML-made holders take from the locator: dialogs that answer as the test
// says, the crash-report client recorded.
struct SaveServices {
    RecordingFileDialogs dialogs;
    RecordingCrashReporter crashReporter;
    QNetworkAccessManager network;
    // Kept last: members are built in declaration order, and this one is handed the three above.
    FileUtils files{dialogs, network, crashReporter};
};

// The first call builds and registers the services; later calls return the same object. It is
// never deleted, so the pointer captured by the locator's factory stays valid, and an answer set
// on its dialogs reaches the FileUtils that the locator makes.
SaveServices& saveServices() {
    static SaveServices* const services = [] {
        auto* made = new SaveServices;
        di().registerLazySingleton<FileUtils>([made] {
            return std::make_unique<FileUtils>(made->dialogs, made->network, made->crashReporter);
        });
        di().registerLazySingleton<CrashReporter>(
            [] { return std::make_unique<RecordingCrashReporter>(); });
        return made;
    }();
    return *services;
}

// Depth first, first match wins: the node itself, its QObject children, then its visual children.
// Both trees are walked because an item's visual parent can differ from its QObject parent. A null
// node gives null, so a lookup without a window is harmless.
QObject* findBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = findBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findBelow(child, name))
                return found;
    // A window is not an item, so its visual tree is entered through its content item.
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return findBelow(window->contentItem(), name);
    return nullptr;
}

} // namespace

class PhotoViewerTest : public QObject {
    Q_OBJECT

    FakeBackend m_backend;
    QTemporaryDir m_folder;
    // Declared before the root object, so that even plain member destruction drops the window
    // before the engine it came from.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    QQuickItem* find(const char* name) const {
        return qobject_cast<QQuickItem*>(findBelow(m_root.get(), QLatin1String(name)));
    }
    bool click(const char* name) const {
        QQuickItem* item = find(name);
        if (!item || !item->isVisible())
            return false;
        // Clicks the item's centre in window coordinates: the 120 by 120 picture at (40, 40) is
        // hit at (100, 100).
        QTest::mouseClick(
            window(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    void screenshot(const QString& name) {
        settleForPicture(window());
        const QImage image = window()->grabWindow();
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        QVERIFY(image.save(dir + QStringLiteral("/photo_viewer_") + name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_backend.loadSeed(bundledSeedFolder()));
        QVERIFY(m_backend.start() != 0);
        QVERIFY(m_folder.isValid());
        saveServices();
    }

    void cleanup() {
        // Runs after every row, also one that stopped at a failed check, so a half-finished row
        // still gives up its window.
        releaseWindowThenEngine(m_root, m_engine);
        m_backend.clearFaults();
        // The toast is a singleton; one left over would satisfy the next row's wait for a toast at
        // once.
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    void saveShowsItsOutcome_data() {
        QTest::addColumn<bool>("chosen"); // the save dialog gives a path
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << true << true << int(CustomToast::Success)
                               << "Successfully saved image";
        QTest::newRow("dialog cancelled") << false << true << int(CustomToast::Error)
                                          << "Failed to save, make sure permission is allowed";
        QTest::newRow("picture not found")
            << true << false << int(CustomToast::Error) << "Failed Save Image";
    }
    void saveShowsItsOutcome() {
        QFETCH(bool, chosen);
        QFETCH(bool, reachable);
        QFETCH(int, kind);
        QFETCH(QString, message);
        SaveServices& services = saveServices();
        // Each row has its own target, such as "saved.jpg", so a file written by one row cannot
        // decide another's existence check.
        const QString target = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) +
                                                 QStringLiteral(".jpg"));
        // An empty optional plays the user closing the dialog without choosing a path.
        services.dialogs.saveAnswer = chosen ? std::optional(target) : std::nullopt;
        services.dialogs.saves.clear();
        // Set before the window exists, so the picture's very first request already gets the 404.
        if (!reachable)
            m_backend.injectFault(QStringLiteral("files/kucing.png"), FakeFault::withStatus(404));

        m_engine = std::make_unique<QQmlEngine>();
        watchQmlMessages();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        component.setData(pictureWindowQml, QUrl(QStringLiteral("qrc:/photo_viewer/Window.qml")));
        m_root.reset(component.createWithInitialProperties(
            {{QStringLiteral("picture"),
              m_backend.baseUrl().toString() + QStringLiteral("files/kucing.png")}}));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        if (reachable)
            QTRY_VERIFY(find("picture")->property("ready").toBool());

        QVERIFY(click("picture"));
        // Looked up again on each poll, with the null check first, because the button may not
        // exist right after the click.
        QTRY_VERIFY(find("photoSave") && find("photoSave")->isVisible());
        QVERIFY(click("photoSave"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), kind);
        QCOMPARE(CustomToast::instance().message(), message);
        QCOMPARE(QFile::exists(target), chosen && reachable);
        // A cancelled dialog still counts as one call, while the 404 row expects none: the save
        // gives up before asking for a path.
        QCOMPARE(services.dialogs.saves.size(), reachable ? 1 : 0);
        if (reachable)
            QVERIFY2(services.dialogs.saves.first().suggestedName.startsWith(u"Foto Produk_"),
                     qPrintable(services.dialogs.saves.first().suggestedName));
        // The viewer's own toast layer draws it over the picture.
        QTRY_VERIFY(find("customToast") && find("customToast")->isVisible());
        QTRY_COMPARE(find("customToast")->property("slide").toReal(), 0.0); // slid in
        if (QTest::currentDataTag() == QByteArrayLiteral("dialog cancelled"))
            return;
        // Spaces become underscores, so "picture not found" yields
        // photo_viewer_picture_not_found.png and the same name with _dark.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            screenshot(name + (dark ? QStringLiteral("_dark") : QString()));
        }
    }
};

PELNARI_TEST(PhotoViewerTest)
#include "test_photo_viewer.moc"
