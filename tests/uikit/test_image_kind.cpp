/*
 * Pins down the ImageKind functions with tables of input and expected result, without loading a
 * page. A remote value and a picked local file together decide the source, the drawing type and
 * the final address, and the viewer check feeds the first two results into opensViewer. The
 * remaining tables cover avatar initials, the decoding size and the icon of a channel. Rows are
 * independent and share no state.
 */
#include "feature/presentation/widgets/image/image_kind.h"
#include "support/test_registry.h"

#include <QTest>

// Where CustomImage takes its picture from, and what it draws it as.
class ImageKindTest : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QString>("localFile");
        // Kind and type travel as int, and kinds() casts the results the same way, so the enums
        // need no registration with the meta-type system to serve as table columns.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        const QString noFile;
        const QString picked = QStringLiteral("/home/u/Pictures/struk.png");
        QTest::newRow("https png")
            << QVariant(u"https://cdn.example.id/a/b.png"_qs) << noFile << int(ImageKind::Network)
            << int(ImageKind::Image) << "https://cdn.example.id/a/b.png";
        QTest::newRow("http svg") << QVariant(u"http://cdn.example.id/logo.svg"_qs) << noFile
                                  << int(ImageKind::Network) << int(ImageKind::Svg)
                                  << "http://cdn.example.id/logo.svg";
        // The type has to come from the path alone: the address ends in "?v=2", not in ".svg". The
        // query must still be present in the resulting URL.
        QTest::newRow("svg address with query")
            << QVariant(u"https://cdn.example.id/logo.svg?v=2"_qs) << noFile
            << int(ImageKind::Network) << int(ImageKind::Svg)
            << "https://cdn.example.id/logo.svg?v=2";
        QTest::newRow("upper-case SVG")
            << QVariant(u"https://cdn.example.id/LOGO.SVG"_qs) << noFile << int(ImageKind::Network)
            << int(ImageKind::Svg) << "https://cdn.example.id/LOGO.SVG";
        // A relative "assets/" path is looked up in the compiled-in resources: the expected URL is
        // the same path behind "qrc:/".
        QTest::newRow("svg asset")
            << QVariant(u"assets/svg/ic_camera.svg"_qs) << noFile << int(ImageKind::Asset)
            << int(ImageKind::Svg) << "qrc:/assets/svg/ic_camera.svg";
        QTest::newRow("png asset")
            << QVariant(u"assets/images/ic_shopee.png"_qs) << noFile << int(ImageKind::Asset)
            << int(ImageKind::Image) << "qrc:/assets/images/ic_shopee.png";
        // With no remote value the picked file is used, and its plain path comes back as a file
        // URL.
        QTest::newRow("picked file")
            << QVariant() << picked << int(ImageKind::File) << int(ImageKind::Image)
            << "file:///home/u/Pictures/struk.png";
        QTest::newRow("picked svg file") << QVariant() << u"/tmp/a.svg"_qs << int(ImageKind::File)
                                         << int(ImageKind::Svg) << "file:///tmp/a.svg";
        // Three ways of having no picture follow: an invalid QVariant, an empty text and the word
        // "null". Each must give NoSource, NoImage and an empty URL.
        QTest::newRow("absent") << QVariant() << noFile << int(ImageKind::NoSource)
                                << int(ImageKind::NoImage) << "";
        QTest::newRow("empty") << QVariant(u""_qs) << noFile << int(ImageKind::NoSource)
                               << int(ImageKind::NoImage) << "";
        QTest::newRow("null text") << QVariant(u"null"_qs) << noFile << int(ImageKind::NoSource)
                                   << int(ImageKind::NoImage) << "";
        // A remote field is never read from disk, whatever it names.
        QTest::newRow("windows path in data")
            << QVariant(u"C:\\Users\\u\\secret.png"_qs) << noFile << int(ImageKind::NoSource)
            << int(ImageKind::NoImage) << "";
        QTest::newRow("unix path in data")
            << QVariant(u"/etc/passwd"_qs) << noFile << int(ImageKind::NoSource)
            << int(ImageKind::NoImage) << "";
        QTest::newRow("file address in data")
            << QVariant(u"file:///etc/passwd"_qs) << noFile << int(ImageKind::NoSource)
            << int(ImageKind::NoImage) << "";
        // Starting with "http" is not enough to count as a network address.
        QTest::newRow("http-like word")
            << QVariant(u"httpfoo.png"_qs) << noFile << int(ImageKind::NoSource)
            << int(ImageKind::NoImage) << "";
        // A refused remote value counts as absent, so the picked file is still used. The two rows
        // from here fix the order: a valid address first, then the picked file, then nothing.
        QTest::newRow("path in data with picked file")
            << QVariant(u"/etc/passwd"_qs) << picked << int(ImageKind::File)
            << int(ImageKind::Image) << "file:///home/u/Pictures/struk.png";
        QTest::newRow("address wins over picked file")
            << QVariant(u"https://cdn.example.id/a.png"_qs) << picked << int(ImageKind::Network)
            << int(ImageKind::Image) << "https://cdn.example.id/a.png";
    }
    void kinds() {
        QFETCH(QVariant, source);
        QFETCH(QString, localFile);
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, url);
        QCOMPARE(int(ImageKind::sourceOf(source, localFile)), kind);
        QCOMPARE(int(ImageKind::typeOf(source, localFile)), type);
        QCOMPARE(ImageKind::urlOf(source, localFile).toString(), url);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "siti nurhaliza"
                                   << "SN";
        // Only the first two words count, so "wijaya" adds no letter.
        QTest::newRow("three words") << "budi santoso wijaya"
                                     << "BS";
        QTest::newRow("one word") << "toko"
                                  << "T";
        // Upper-casing has to work beyond ASCII: "é" and "á" become "É" and "Á".
        QTest::newRow("accented") << "élodie ávila"
                                  << "ÉÁ";
        // This emoji takes two UTF-16 units in a QString. Taking one QChar as the initial would
        // cut it in half, so the first initial here is two units long.
        QTest::newRow("emoji first stays whole") << "😀 toko"
                                                 << "😀T";
        // "B" is the fallback when no initials can be formed. The next two rows reach it through
        // an empty word: a leading blank makes the first word empty, and a double blank makes the
        // second one empty, even though "siti" itself has a usable letter.
        QTest::newRow("empty") << ""
                               << "B";
        QTest::newRow("leading blank") << " siti"
                                       << "B";
        QTest::newRow("two blanks") << "siti  nur"
                                    << "B";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(ImageKind::initialsOf(name), initials);
    }

    void viewerOpensFor_data() {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QString>("localFile");
        QTest::addColumn<bool>("opens");
        QTest::newRow("network") << QVariant(u"https://cdn.example.id/a.png"_qs) << "" << true;
        QTest::newRow("raster asset") << QVariant(u"assets/images/ic_shopee.png"_qs) << "" << true;
        // Of the rows that have a picture, this is the one that must not open the viewer: it
        // differs from the raster asset above in its drawing type, not in its source.
        QTest::newRow("svg asset") << QVariant(u"assets/svg/ic_camera.svg"_qs) << "" << false;
        QTest::newRow("picked file") << QVariant() << "/tmp/a.png" << true;
        QTest::newRow("nothing") << QVariant() << "" << false;
    }
    void viewerOpensFor() {
        QFETCH(QVariant, source);
        QFETCH(QString, localFile);
        QFETCH(bool, opens);
        // Chains the functions: the source and type worked out from the row's input are what
        // decides about the viewer.
        QCOMPARE(ImageKind::opensViewer(ImageKind::sourceOf(source, localFile),
                                        ImageKind::typeOf(source, localFile)),
                 opens);
    }

    void avatarDecodesAtShownSize() {
        // The length is the shown size times the pixel ratio, as a whole number: 40 * 1.5 = 60.
        QCOMPARE(ImageKind::cacheLength(40, 1.5), 60);
        QCOMPARE(ImageKind::cacheLength(33, 1.5), 50); // 49.5 rounds away from zero
        QCOMPARE(ImageKind::cacheLength(40, 1), 40);
    }

    // Screens hold a channel id as a JS number, a text from a model, or nothing yet.
    void channelIconFromScreenValue_data() {
        QTest::addColumn<QVariant>("channelId");
        QTest::addColumn<QString>("icon");
        // A JS number reaches C++ as a double, so 64.0 has to match the whole-number id 64.
        QTest::newRow("number") << QVariant(64.0) << u"assets/images/ic_shopee.png"_qs;
        // This id does not fit in 16 bits, so it would be cut short by a narrower integer type.
        QTest::newRow("large id") << QVariant(131076) << u"assets/images/ic_tiktok_shop.png"_qs;
        QTest::newRow("numeric text")
            << QVariant(u"128"_qs) << u"assets/images/ic_tokopedia.png"_qs;
        // An unknown number, a missing value and a text that is no number all give an empty path
        // instead of some default icon.
        QTest::newRow("unknown") << QVariant(5) << QString();
        QTest::newRow("nothing") << QVariant() << QString();
        QTest::newRow("text") << QVariant(u"lazada"_qs) << QString();
    }
    void channelIconFromScreenValue() {
        QFETCH(QVariant, channelId);
        QFETCH(QString, icon);
        QCOMPARE(ImageKind::channelIconOf(channelId), icon);
    }
};

PELNARI_TEST(ImageKindTest)
#include "test_image_kind.moc"
