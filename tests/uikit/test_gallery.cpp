/*
 * Loads each gallery page offscreen in a light and a dark pass and saves a screenshot of each. A
 * data row gives the page, the picture's name and the window width; the name also decides which
 * question is opened on the dialogs page. The theme and the confirmation are shared by the whole
 * process, so they are put back both inside the loop and after each row.
 */
#include "fake_backend.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "gallery_window.h"
#include "kit_theme.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QTest>

// Every group of the kit loaded offscreen, light and dark, each saved as a screenshot under
// build/dev/screenshots/uikit_<group>[_dark][_phone].png. The pictures are for people; the
// check is that every page loads.
class KitGalleryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also when a failed check left the row early. Without
    // it a row that stopped in its dark pass would hand the dark theme and an open question to the
    // next test.
    void cleanup() {
        useDarkTheme(false);
        Confirmation::instance().cancel();
    }

    void groups_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::newRow("images") << "ImagesGallery"
                                << "images" << 1280;
        QTest::newRow("buttons") << "ButtonsGallery"
                                 << "buttons" << 1280;
        QTest::newRow("buttons phone") << "ButtonsGallery"
                                       << "buttons_phone" << 390;
        QTest::newRow("small") << "SmallGallery"
                               << "small" << 1280;
        QTest::newRow("dialogs") << "DialogsGallery"
                                 << "dialogs" << 1280;
        QTest::newRow("dialogs phone") << "DialogsGallery"
                                       << "dialogs_phone" << 390;
        // Loads the same page as the dialogs rows. The word "delete" in the picture's name makes
        // groups() open the delete question instead of the save question.
        QTest::newRow("delete") << "DialogsGallery"
                                << "dialogs_delete" << 1280;
        QTest::newRow("delete phone") << "DialogsGallery"
                                      << "dialogs_delete_phone" << 390;
        QTest::newRow("states") << "StatesGallery"
                                << "states" << 1280;
        QTest::newRow("states phone") << "StatesGallery"
                                      << "states_phone" << 390;
        QTest::newRow("fields") << "FieldsGallery"
                                << "fields" << 1280;
        QTest::newRow("fields phone") << "FieldsGallery"
                                      << "fields_phone" << 390;
        QTest::newRow("photo") << "PhotoGallery"
                               << "photo" << 1280;
    }
    void groups() {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(int, width);
        const QString picture =
            testPaths::sourceRoot() + QStringLiteral("/assets/images/ic_tokopedia.png");
        QVariantMap properties;
        // Declared outside the loop so that it outlives the window of each pass, which goes at the
        // end of its iteration.
        FakeBackend backend; // serves the network pictures
        QVERIFY(backend.start() != 0);
        if (page == u"ImagesGallery") {
            properties.insert(QStringLiteral("localPicture"), picture);
            properties.insert(QStringLiteral("networkPicture"),
                              backend.baseUrl().toString() + QStringLiteral("files/a/kit.png"));
        }
        // This page gets the picture as a file URL, while the images page above takes the plain
        // path.
        if (page == u"PhotoGallery")
            properties.insert(QStringLiteral("picture"), QUrl::fromLocalFile(picture));
        for (const bool dark : {false, true}) {
            useDarkTheme(dark);
            GalleryWindow gallery = loadGallery(page, width, 720, properties);
            QVERIFY(gallery.page);
            // The network picture arrives some time after the page, so the screenshot has to wait
            // for it.
            if (page == u"ImagesGallery")
                QTRY_VERIFY(gallery.find("avatarNetwork")->property("loaded").toBool());
            if (page == u"DialogsGallery") // the open question on top of the page
                QVERIFY(QMetaObject::invokeMethod(
                    gallery.page, name.contains(u"delete") ? "askDelete" : "askSave"));
            // For example, "buttons_phone" in the dark pass becomes "uikit_buttons_phone_dark".
            gallery.screenshot(QStringLiteral("uikit_") + name +
                               (dark ? QStringLiteral("_dark") : QString()));
            Confirmation::instance().cancel(); // its callback belongs to this engine
        }
    }
};

PELNARI_TEST(KitGalleryTest)
#include "test_gallery.moc"
