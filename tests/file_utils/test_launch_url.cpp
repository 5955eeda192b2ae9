/*
 * Drives openLinkOrTell with a recording opener in place of the desktop, so no browser starts.
 * Each case checks the outcome from four sides: the returned bool, the URLs the opener received,
 * the logged warning and the toast texts gathered by the fixture. A refused link must not reach
 * the opener, while a link the opener turns down still ends in the same toast.
 */
#include "core/utils/launch_url.h"
#include "download_fixture.h"
#include "feature/presentation/widgets/open_link.h"
#include "support/recording_url_opener.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>

class LaunchUrlTest : public QObject {
    Q_OBJECT
private slots:
    // Only web pages and e-mail leave the program; refusals are logged by scheme alone, so a
    // key in the link never reaches a log.
    void onlyWebAndMailLinksOpen_data() {
        // A null refusedScheme marks a link that opens. The last row's "" is empty but not null,
        // so it still expects a refusal, logged with an empty scheme.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("refusedScheme");
        QTest::newRow("http") << "http://toko-contoh.test/produk?id=5" << QString();
        QTest::newRow("https") << "https://seller.toko-contoh.test/auth" << QString();
        QTest::newRow("mailto") << "mailto:bantuan@toko-contoh.test" << QString();
        QTest::newRow("https upper case") << "HTTPS://toko-contoh.test/" << QString();
        QTest::newRow("file") << "file:///etc/passwd"
                              << "file";
        QTest::newRow("pnchat") << "pnchat://activate?key=rahasia-123"
                                << "pnchat";
        QTest::newRow("javascript") << "javascript:alert(document.cookie)"
                                    << "javascript";
        // An accepted scheme is not enough: a web link also needs a host, and a mailto link an
        // address.
        QTest::newRow("http without host") << "http:///produk"
                                           << "http";
        QTest::newRow("mailto without address") << "mailto:"
                                                << "mailto";
        QTest::newRow("not an address") << "toko contoh"
                                        << "";
    }

    void onlyWebAndMailLinksOpen() {
        QFETCH(QString, link);
        QFETCH(QString, refusedScheme);
        const bool opens = refusedScheme.isNull();
        DownloadFixture fixture;
        RecordingUrlOpener opener;
        // The expected warning is announced before the call, because Qt Test matches messages as
        // they arrive and fails the case if an announced one never comes.
        if (!opens)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(
                    QStringLiteral("refused to open a link of scheme \"%1\"").arg(refusedScheme)));

        QCOMPARE(openLinkOrTell(link, opener), opens);

        // The count is checked first, so first() below is not called on an empty list.
        QCOMPARE(opener.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(opener.opened.first(), QUrl(link));
        QCOMPARE(fixture.toastTexts(),
                 opens ? QStringList() : QStringList{QStringLiteral("The URL cannot be opened")});
    }

    void aLinkNothingOpensShowsTheToast() {
        DownloadFixture fixture;
        RecordingUrlOpener opener;
        // The link itself is acceptable here; the opener reports failure, which gives a different
        // warning from a refusal.
        opener.answer = false;
        QTest::ignoreMessage(QtWarningMsg, "nothing opened a link of scheme \"https\"");
        QVERIFY(!openLinkOrTell(QStringLiteral("https://toko-contoh.test/"), opener));
        QCOMPARE(fixture.toastTexts(), QStringList{QStringLiteral("The URL cannot be opened")});
    }
};

PELNARI_TEST(LaunchUrlTest)
#include "test_launch_url.moc"
