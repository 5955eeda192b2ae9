/*
 * Checks what the self-update decides: how two version texts order, which installer addresses pass
 * and under which extension, and what unpacking an archive leaves on disk. One further test
 * renders release notes and inspects the result. Each _data method fills rows that the test of the
 * same name reads back with QFETCH, so column names and types must agree in both. The archive
 * tests write a small zip to a temporary folder, close it and unpack it by its path. They share no
 * state, since each makes its own folders.
 */
#include "changelog/changelog_text.h"
#include "core/exceptions/download_error.h"
#include "core/services/update/installer_download.h"
#include "core/services/update/semantic_version.h"
#include "support/test_registry.h"
#include "world/fake_installers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// Paths are taken relative to the root, so a comparison does not depend on the random name of a
// temporary folder, and sorted, because QDirIterator promises no order. Only files are listed, so
// an empty folder does not show up in the result.
QStringList filesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// The rules the self-update decides by: which version is newer, which installer addresses
// are fetched and under which extension, and which archives are unpacked.
class UpdateRulesTest : public QObject {
    Q_OBJECT
private slots:
    // 1 newer, 0 same order, -1 older; "x" for a text that is no semantic version.
    void versionOrder_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        // Kept as text rather than a number so that the same column can also hold "x".
        QTest::addColumn<QString>("expected");
        QTest::newRow("minor") << "1.5.0"
                               << "1.4.0"
                               << "1";
        QTest::newRow("same") << "1.4.0"
                              << "1.4.0"
                              << "0";
        QTest::newRow("older") << "1.3.9"
                               << "1.4.0"
                               << "-1";
        // Compared as text, "1.10.0" would come before "1.9.0", because the character 1 sorts
        // below 9. Compared as numbers, 10 is above 9.
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.0"
                                           << "1";
        // With equal numbers, the side without a pre-release part ranks higher, so an installed
        // beta.2 counts as older than the release itself.
        QTest::newRow("release after its pre-release") << "1.4.0"
                                                       << "1.4.0-beta.2"
                                                       << "1";
        // Numeric parts follow the same rule as the main numbers: 11 is above 2, although "11"
        // sorts before "2" as text.
        QTest::newRow("numeric pre-release parts") << "1.4.0-beta.11"
                                                   << "1.4.0-beta.2"
                                                   << "1";
        // When all shared parts are equal, the side with more parts is the newer one.
        QTest::newRow("longer pre-release") << "1.4.0-beta.2.1"
                                            << "1.4.0-beta.2"
                                            << "1";
        QTest::newRow("build part ignored") << "1.4.0+45"
                                            << "1.4.0+44"
                                            << "0";
        // From here down the installed version is sound and only the latest one is malformed, so
        // "x" can only come from parsing the left text.
        QTest::newRow("two parts") << "1.5"
                                   << "1.4.0"
                                   << "x";
        QTest::newRow("prefix") << "v1.5.0"
                                << "1.4.0"
                                << "x";
        QTest::newRow("leading zero") << "1.05.0"
                                      << "1.4.0"
                                      << "x";
        // A numeric pre-release part may not start with a zero either, so "01" spoils the whole
        // text.
        QTest::newRow("pre-release leading zero") << "1.5.0-01"
                                                  << "1.4.0"
                                                  << "x";
        // In a regular expression, $ also matches just before a final line break, so a pattern
        // relying on it would accept this text. The whole text has to match.
        QTest::newRow("trailing line break") << "1.5.0\n"
                                             << "1.4.0"
                                             << "x";
        QTest::newRow("path in version") << "1.5.0/../../x"
                                         << "1.4.0"
                                         << "x";
        QTest::newRow("empty") << ""
                               << "1.4.0"
                               << "x";
    }
    void versionOrder() {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(QString, expected);
        const auto a = SemanticVersion::parse(latest);
        const auto b = SemanticVersion::parse(installed);
        // One failed parse is enough here. The early return keeps the code below from
        // dereferencing an empty optional.
        if (expected == "x"_L1) {
            QVERIFY(!a || !b);
            return;
        }
        QVERIFY(a && b);
        // Equality is checked, not just the sign, so compare must return exactly 1, 0 or -1.
        QCOMPARE(a->compare(*b), expected.toInt());
        // Swapping the sides must flip the result: the "older" row expects -1 one way and 1 the
        // other.
        QCOMPARE(b->compare(*a), -expected.toInt());
    }

    // The extension comes from the file name at the end of the address's path, and only an
    // exe or a zip is fetched; only https, or plain http to this machine when allowed.
    void installerAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loopbackHttp");
        // An empty text stands for an address that yields no extension.
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("exe") << "https://dl.example.com/PelnariChat-1.5.0.exe" << false << "exe"
                             << true;
        // The extension is reported in lower case whatever the address uses: "Setup.ZIP" gives
        // "zip".
        QTest::newRow("zip, upper case")
            << "https://dl.example.com/a/Setup.ZIP" << false << "zip" << true;
        // The path ends in "download", which has no dot. The address is still allowed, because the
        // scheme and host are judged apart from the extension.
        QTest::newRow("dot in the query only")
            << "https://dl.example.com/download?file=setup.exe" << false << "" << true;
        QTest::newRow("dot in a folder only")
            << "https://dl.example.com/v1.5/setup" << false << "" << true;
        // The token has a dot of its own, so taking what follows the last dot of the whole address
        // would give "b" instead of "exe".
        QTest::newRow("exe before a query")
            << "https://dl.example.com/setup.exe?token=a.b" << false << "exe" << true;
        QTest::newRow("other kind") << "https://dl.example.com/setup.msi" << false << "" << true;
        // Only the last suffix counts: this name ends in "bat", so the "exe" before it gives
        // nothing.
        QTest::newRow("script") << "https://dl.example.com/setup.exe.bat" << false << "" << true;
        QTest::newRow("exe in a fragment")
            << "https://dl.example.com/notes#x.exe" << false << "" << true;
        QTest::newRow("plain http") << "http://dl.example.com/setup.exe" << false << "exe" << false;
        // The flag opens plain http for this machine only; a remote host stays refused with it on.
        QTest::newRow("plain http, loopback allowed, remote host")
            << "http://dl.example.com/setup.exe" << true << "exe" << false;
        QTest::newRow("plain http to this machine")
            << "http://127.0.0.1:8080/downloads/setup.exe" << true << "exe" << true;
        QTest::newRow("plain http to this machine, not allowed")
            << "http://127.0.0.1:8080/downloads/setup.exe" << false << "exe" << false;
        // The flag concerns http alone, so a file address is refused even when it is set.
        QTest::newRow("local file") << "file:///C:/setup.exe" << true << "exe" << false;
        QTest::newRow("empty") << "" << false << "" << false;
    }
    void installerAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, loopbackHttp);
        QFETCH(QString, extension);
        QFETCH(bool, allowed);
        const QUrl url(address);
        // value_or turns a missing extension into an empty text, which is what the rows expect for
        // it.
        QCOMPARE(installer_download::extension(url).value_or(QString()), extension);
        QCOMPARE(installer_download::addressAllowed(url, loopbackHttp), allowed);
    }

    // An archive with any entry that would land outside the folder is refused whole: nothing
    // is written, not even its harmless entries.
    void unpackRefusesEscapes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("parent") << QByteArray("../PelnariChat-Setup.exe");
        // The path goes down one level and up two, so it ends one level above the folder although
        // it starts inside it.
        QTest::newRow("parent inside") << QByteArray("setup/../../PelnariChat-Setup.exe");
        // A backslash separates folders on Windows but is an ordinary character in a file name
        // elsewhere. The entry has to be refused on either.
        QTest::newRow("backslashes") << QByteArray("setup\\..\\..\\PelnariChat-Setup.exe");
        QTest::newRow("absolute") << QByteArray("/tmp/PelnariChat-Setup.exe");
        QTest::newRow("drive") << QByteArray("C:/Windows/PelnariChat-Setup.exe");
        // Without a slash after the colon, Windows reads this as a name in the current folder of
        // drive C, so looking for a leading slash does not catch it.
        QTest::newRow("drive relative") << QByteArray("C:PelnariChat-Setup.exe");
    }
    void unpackRefusesEscapes() {
        QFETCH(QByteArray, name);
        QTemporaryDir downloads;
        const QString zipFile = downloads.filePath(u"Pelnari Chat-1.5.0.zip"_s);
        QFile zip(zipFile);
        QVERIFY(zip.open(QIODevice::WriteOnly));
        // The harmless entry comes first on purpose: code that checked and wrote one entry at a
        // time would leave readme.txt behind before it reached the bad name.
        zip.write(fake_installers::zip({{"readme.txt", "baca"}, {name, "MZ program"}}));
        // Closing flushes the buffered bytes; unpack opens the file by its path and needs all of
        // them on disk.
        zip.close();

        const QString folder = downloads.filePath(u"Pelnari Chat"_s);
        QVERIFY_THROWS_EXCEPTION(DownloadError, installer_download::unpack(zipFile, folder));
        // The target folder lies inside downloads, so an entry climbing one level would land
        // beside the zip and show up in this list.
        QCOMPARE(filesBelow(downloads.path()), QStringList{u"Pelnari Chat-1.5.0.zip"_s});
    }

    // A link already lying in the folder is not followed out of it.
    void unpackIgnoresLinksOut() {
        QTemporaryDir downloads;
        QTemporaryDir elsewhere;
        const QString folder = downloads.filePath(u"Pelnari Chat"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(elsewhere.path(), folder + u"/setup"_s));
        const QString zipFile = downloads.filePath(u"Pelnari Chat-1.5.0.zip"_s);
        QFile zip(zipFile);
        QVERIFY(zip.open(QIODevice::WriteOnly));
        // The entry's name is harmless as text. Only the link on disk leads out, so checking names
        // alone would not stop the write.
        zip.write(fake_installers::zip({{"setup/b.exe", "MZ b"}}));
        zip.close();
        QVERIFY_THROWS_EXCEPTION(DownloadError, installer_download::unpack(zipFile, folder));
        QVERIFY(filesBelow(elsewhere.path()).isEmpty());
    }

    // Release notes: headings at their sizes, code on its panel, and no HTML of their own (a
    // picture there would be fetched from anywhere).
    void changelogAsRichText() {
        const QString html =
            ChangelogText::html(u"# Rilis\n\n## Baru\n\nTeks biasa\n\n```\nkode()\n```\n\n"
                                "<img src=\"https://tracker.example/p.png\"> <b>tebal</b>\n\n"
                                "![gambar](https://tracker.example/md.png)"_s,
                                18, 16, 14, QColor(u"#112233"_s), QColor(u"#F2F2F3"_s));
        // The HTML is loaded into a document so that sizes, weight and background are read as they
        // would be shown, not guessed from tags.
        QTextDocument shown;
        shown.setHtml(html);
        QStringList seen;
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
            // A block without text has no fragment to read a format from.
            if (block.begin().atEnd())
                continue;
            const QTextCharFormat format = block.begin().fragment().charFormat();
            // Each block becomes one text, such as "Rilis 18 bold" or "kode() 14 panel", so a
            // mismatch shows the text and its look together.
            seen.append(block.text() + u' ' +
                        QString::number(format.intProperty(QTextFormat::FontPixelSize)) +
                        (format.fontWeight() >= QFont::Bold ? u" bold"_s : QString()) +
                        (block.blockFormat().background().color() == QColor(u"#F2F2F3"_s)
                             ? u" panel"_s
                             : QString()));
        }
        // Only the first four blocks are compared; the raw HTML and the picture after them are
        // judged by the text checks below.
        QCOMPARE(seen.mid(0, 4), (QStringList{u"Rilis 18 bold"_s, u"Baru 16 bold"_s,
                                              u"Teks biasa 14"_s, u"kode() 14 panel"_s}));
        QVERIFY(!html.contains(u"<img"_s));
        // The picture's address may remain only if its tag was escaped and is thus shown as plain
        // text.
        QVERIFY(!html.contains(u"tracker.example"_s) || html.contains(u"&lt;img"_s));
        QVERIFY(!html.contains(u"md.png"_s));
    }

    // A sound archive is unpacked in its own order, folders included.
    void unpackWritesEntries() {
        QTemporaryDir downloads;
        const QString zipFile = downloads.filePath(u"Pelnari Chat-1.5.0.zip"_s);
        QFile zip(zipFile);
        QVERIFY(zip.open(QIODevice::WriteOnly));
        // The order is deliberately not alphabetical: a sorted result would put a.exe first. The
        // "setup/" entry is a folder and does not appear among the returned paths.
        zip.write(fake_installers::zip(
            {{"readme.txt", "baca"}, {"setup/", ""}, {"setup/b.exe", "MZ b"}, {"a.exe", "MZ a"}}));
        zip.close();
        const QString folder = downloads.filePath(u"Pelnari Chat"_s);
        const QStringList written = installer_download::unpack(zipFile, folder);
        QCOMPARE(written, (QStringList{folder + u"/readme.txt"_s, folder + u"/setup/b.exe"_s,
                                       folder + u"/a.exe"_s}));
        QFile b(folder + u"/setup/b.exe"_s);
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("MZ b"));
    }
};

PELNARI_TEST(UpdateRulesTest)
#include "test_update_rules.moc"
