#include "core/configs/qml/app_theme.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList fontNames = {QStringLiteral("NotoSans-Regular.ttf"),
                               QStringLiteral("NotoSans-Bold.ttf")};

} // namespace

class BundledFontsTest : public QObject {
    Q_OBJECT
private slots:
    // Files in the data folder beside the program win; a file missing there comes from the
    // resources, and so does every file for a program without a data folder.
    void filesFromTheDataFolderElseTheResources() {
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const QString resources = QStringLiteral(":/assets/fonts/");
        QCOMPARE(AppTheme::bundledFontFiles(program.path()),
                 QStringList({resources + fontNames[0], resources + fontNames[1]}));

        const QString fonts = program.path() + QStringLiteral("/data/fonts/");
        QVERIFY(QDir().mkpath(fonts));
        QVERIFY(QFile::copy(resources + fontNames[0], fonts + fontNames[0]));
        QCOMPARE(AppTheme::bundledFontFiles(program.path()),
                 QStringList({fonts + fontNames[0], resources + fontNames[1]}));
        QVERIFY(QFile::copy(resources + fontNames[1], fonts + fontNames[1]));
        QCOMPARE(AppTheme::bundledFontFiles(program.path()),
                 QStringList({fonts + fontNames[0], fonts + fontNames[1]}));
    }

    // The build lays the fonts out beside the application library, and they register as the
    // brand family from there: what the program finds.
    void buildLaysOutUsableFonts() {
        const QStringList files = AppTheme::bundledFontFiles(testPaths::binaries());
        QCOMPARE(files.size(), fontNames.size());
        for (const QString& file : files) {
            QVERIFY2(!file.startsWith(QLatin1Char(':')), qPrintable(file));
            const int id = QFontDatabase::addApplicationFont(file);
            QVERIFY2(id >= 0, qPrintable(file));
            QCOMPARE(QFontDatabase::applicationFontFamilies(id),
                     QStringList(QStringLiteral("Noto Sans")));
        }
    }

    // Tests and the app alike get the brand family.
    void brandFamilyRegistered() {
        QCOMPARE(AppTheme::instance().fontFamily(), QStringLiteral("Noto Sans"));
    }
};

PELNARI_TEST(BundledFontsTest)

#include "test_bundled_fonts.moc"
