/*
 * Drives the picture window's save through the drawn file dialog with real clicks and key presses,
 * once answered with Save and once with Cancel. QtTest runs init and cleanup around both data
 * rows, so a row starts with its own backend and window and a picture that is already ready. The
 * test reads and answers the dialog through DrawnFileDialog, then judges the result by the toast
 * and by the file on disk.
 */
#include "drawn_file_dialog.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home/home_world.h"
#include "photo_viewer/picture_window.h"
#include "support/test_registry.h"
#include "ui_support/theme_screenshots.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The photo viewer's picture window, at 1280 x 720.
struct ViewerTree : QmlTree {
    // A tree whose window did not load is returned as it is; init checks window() and fails there.
    static ViewerTree load(const QString& picture) {
        ViewerTree tree;
        loadInto(tree, pictureWindowQml, u"qrc:/file_dialogs/Viewer.qml"_s, 1280, 720);
        if (tree.window())
            tree.window()->setProperty("picture", picture);
        return tree;
    }
};

} // namespace

// The photo viewer's save with the app's own file dialogs where the platform has no native
// one: the dialog Qt draws proposes the picture's name, and the picture lands where the user
// names it; a cancel writes nothing.
class DrawnPictureSaveTest : public QObject {
    Q_OBJECT
private:
    // Declared before the tree, so the tree that shows the backend's picture is destroyed first;
    // cleanup keeps the same order.
    std::unique_ptr<HomeWorld> m_world;
    ViewerTree m_tree;

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ViewerTree::load(m_world->backend.baseUrl().toString() + u"files/kucing.png"_s);
        QVERIFY(m_tree.window());
        QTRY_VERIFY(m_tree.item(u"picture"_s));
        QTRY_VERIFY(m_tree.item(u"picture"_s)->property("ready").toBool());
    }
    void cleanup() {
        // The toast is a singleton that outlives the row: left showing, it would end the next
        // row's wait for a toast at once, with the old message.
        CustomToast::instance().dismiss();
        m_tree = {};
        m_world.reset();
    }

    void savedWhereTheUserNamesIt_data() {
        QTest::addColumn<bool>("saved"); // the user saves, or cancels
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }
    void savedWhereTheUserNamesIt() {
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"kucing-toko.png"_s);

        QVERIFY(m_tree.click(u"picture"_s));
        QTRY_VERIFY(m_tree.shown(u"photoSave"_s));
        QVERIFY(m_tree.click(u"photoSave"_s));
        const DrawnFileDialog dialog{m_tree};
        QTRY_VERIFY_WITH_TIMEOUT(dialog.shown(), 15000);
        QTRY_VERIFY(dialog.nameField());
        const QString proposed = dialog.nameField()->property("text").toString();
        // The picture is a PNG, and its name says so.
        QVERIFY2(proposed.startsWith(u"Foto Produk_"_s) && proposed.endsWith(u".png"_s),
                 qPrintable(proposed));
        const QStringList filters = dialog.dialog()->property("nameFilters").toStringList();
        QVERIFY2(filters.size() == 1 && filters.first().contains(u"*.png"_s),
                 qPrintable(filters.join(u" | "_s)));
        dialog.goTo(dir.path());
        // The folder is waited for first; otherwise the name check below could pass before the
        // change of folder had taken effect.
        QTRY_COMPARE(dialog.folder(), QUrl::fromLocalFile(dir.path()));
        // The proposed name stays in another folder.
        QTRY_COMPARE(dialog.nameField()->property("text").toString(), proposed);
        if (saved)
            QVERIFY(saveThemeScreenshots(m_tree.window(), u"file_dialog_drawn_save"_s));
        QQuickItem* field = dialog.nameField();
        QVERIFY(m_tree.clickAt(field));
        QTRY_VERIFY(field->hasActiveFocus());
        // With the whole text selected, the first key replaces the proposed name; without this the
        // typed letters would be added to it.
        QTest::keySequence(m_tree.window(), QKeySequence::SelectAll);
        for (const QChar character : u"kucing-toko.png"_s)
            QTest::keyClick(m_tree.window(), character.toLatin1());
        QTRY_COMPARE(field->property("text").toString(), u"kucing-toko.png"_s);
        // The cancel row has typed the same valid name, so a missing file there comes from the
        // button and not from the name.
        const QString answer = saved ? u"Save"_s : u"Cancel"_s;
        // button() gives null until the button is shown, so it is tested before isEnabled().
        QTRY_VERIFY(dialog.button(answer) && dialog.button(answer)->isEnabled());
        QVERIFY(m_tree.clickAt(dialog.button(answer)));

        // Both answers end in a toast, a cancel with the failure text, so its arrival marks the
        // end of the save and the file can be looked for.
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(),
                 saved ? u"Successfully saved image"_s
                       : u"Failed to save, make sure permission is allowed"_s);
        QCOMPARE(QFile::exists(target), saved);
        if (saved) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The \x escape ends at P, which is no hex digit, so this compares four bytes: 89 50
            // 4E 47, the start of the PNG signature.
            QVERIFY(file.read(8).startsWith("\x89PNG"));
        }
    }
};

PELNARI_TEST(DrawnPictureSaveTest)
#include "test_drawn_picture_save.moc"
