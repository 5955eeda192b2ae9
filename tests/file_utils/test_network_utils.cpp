/*
 * Downloads from the fixture's fake backend through NetworkUtils::urlToFile and looks at both the
 * result and the temporary folder. Before each case init redirects TMPDIR to a new folder, and
 * cleanup puts the old value back. Successful replies must become separate files with the served
 * bytes; faulty ones must raise DownloadError and leave the folder empty.
 */
#include "core/exceptions/download_error.h"
#include "core/utils/network_utils.h"
#include "download_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "world/image_files.h"

#include <QDir>
#include <QFile>
#include <QTest>

// urlToFile writes into the temporary-files folder, which each case points at a folder of
// its own so a stray file shows.
class NetworkUtilsTest : public QObject {
    Q_OBJECT
private:
    // Value of TMPDIR from before the case, held from init to cleanup.
    QByteArray m_savedTmp;
    // Held by pointer so that each case gets a new folder, and reset deletes the old one with
    // whatever is left in it.
    std::unique_ptr<QTemporaryDir> m_tmp;

    // Hidden files are listed too, so a leftover whose name starts with a dot also counts.
    QStringList temporaryFiles() const {
        return QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    // The old value is read before it is overwritten. On Unix, Qt takes its temporary path from
    // TMPDIR at the time of asking, so the change applies to the downloads that follow.
    void init() {
        m_savedTmp = qgetenv("TMPDIR");
        m_tmp = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", m_tmp->path().toUtf8());
    }

    void cleanup() {
        qputenv("TMPDIR", m_savedTmp);
        m_tmp.reset();
    }

    void anImageReplyBecomesAFileOfItsOwn() {
        DownloadFixture fixture;
        const QString url = fixture.url(QStringLiteral("files/produk-1.png"));
        const QString first = awaitTask(NetworkUtils::urlToFile(fixture.network, url));
        // The same address is fetched twice on purpose: the second download must get a new path
        // and not reuse the first file.
        const QString second = awaitTask(NetworkUtils::urlToFile(fixture.network, url));

        QVERIFY(first != second);
        QCOMPARE(QFileInfo(first).absolutePath(), QDir(m_tmp->path()).absolutePath());
        QVERIFY(first.endsWith(QLatin1String(".png")));
        for (const QString& path : {first, second}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ImageFiles::generatedPng(QStringLiteral("produk-1.png")));
        }
    }

    void anythingButA200ImageFailsAndLeavesNoFile_data() {
        QTest::addColumn<FakeFault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404 error page")
            << FakeFault::withStatus(404, "<html>tidak ada</html>", "text/html")
            << QStringLiteral("answered 404");
        QTest::newRow("200 page, not an image")
            << FakeFault::withStatus(200, "<html>login</html>", "text/html")
            << QStringLiteral("gave \"text/html\", not an image");
        // No content type is given in this row, so the expected reason names none.
        QTest::newRow("200 JSON") << FakeFault::withStatus(200, "{\"data\":null}")
                                  << QStringLiteral("not an image");
        QTest::newRow("connection dropped") << FakeFault::dropped() << QStringLiteral("failed");
    }

    void anythingButA200ImageFailsAndLeavesNoFile() {
        QFETCH(FakeFault, fault);
        QFETCH(QString, reason);
        DownloadFixture fixture;
        // The fault is set before the request and keyed by the path alone, without the query that
        // the address below carries.
        fixture.backend.injectFault(QStringLiteral("files/gambar.png"), fault);
        const QString url = fixture.url(QStringLiteral("files/gambar.png?token=rahasia"));
        try {
            // Only DownloadError is caught; another exception type would escape and fail the case.
            awaitTask(NetworkUtils::urlToFile(fixture.network, url));
            QFAIL("no error");
        } catch (const DownloadError& error) {
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
            // The message has to name the path, so the failure can be traced, but leave out the
            // query, where the token sits.
            QVERIFY(error.message().contains(QLatin1String("/files/gambar.png")));
            QVERIFY(!error.message().contains(QLatin1String("rahasia")));
        }
        QCOMPARE(temporaryFiles(), QStringList());
    }
};

PELNARI_TEST(NetworkUtilsTest)
#include "test_network_utils.moc"
