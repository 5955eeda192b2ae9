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
    void cleanup() { useDarkTheme(false); }

    void groups_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::newRow("images") << "ImagesGallery" << "images" << 1280;
        QTest::newRow("buttons") << "ButtonsGallery" << "buttons" << 1280;
        QTest::newRow("buttons phone") << "ButtonsGallery" << "buttons_phone" << 390;
    }
    void groups() {
        QFETCH(QString, page);
        QFETCH(QString, name);
        QFETCH(int, width);
        const QVariantMap properties{
            {QStringLiteral("localPicture"),
             testPaths::sourceRoot() + QStringLiteral("/assets/images/ic_tokopedia.png")}};
        for (const bool dark : {false, true}) {
            useDarkTheme(dark);
            GalleryWindow gallery =
                loadGallery(page, width, 720, page == u"ImagesGallery" ? properties : QVariantMap());
            QVERIFY(gallery.page);
            gallery.screenshot(QStringLiteral("uikit_") + name +
                               (dark ? QStringLiteral("_dark") : QString()));
        }
    }
};

PELNARI_TEST(KitGalleryTest)
#include "test_gallery.moc"
