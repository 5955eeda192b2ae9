/*
 * Checks what a link preview client returns, what it remembers and which addresses it refuses to
 * ask. init() builds a new backend and client for each test, and most checks go through fetched(),
 * which starts a fetch, waits for the ready signal and reads the result back with cached(). Since
 * an empty preview can mean a refusal as well as a failed page, the tests pair it with the
 * backend's request log to tell the two apart. The address rule is also tested alone, without a
 * fetch, and the last test drives the LinkPreview component on the same client.
 */
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "thread/link_preview.h"
#include "thread/link_preview_client.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The path is resolved relative to the base URL, so without a leading slash it replaces only what
// follows the last slash there. The same bare form is what requestsTo() and injectFault() take.
QUrl previewPage(const FakeBackend& backend, const QString& path) {
    return backend.baseUrl().resolved(QUrl(path));
}

} // namespace

// Link previews come through their own client, over real HTTP to pages of the fake backend.
class LinkPreviewTest : public QObject {
    Q_OBJECT
private:
    // Declared before the client so that it is destroyed after it, the same order cleanup() keeps.
    std::unique_ptr<HttpFixture> m_http;
    std::unique_ptr<LinkPreviewClient> m_client;

    FakeBackend& backend() { return m_http->backend; }
    // QSignalSpy::wait() counts only signals that arrive after it is called. The client must
    // therefore emit ready from the event loop for cached and refused links too; emitted inside
    // fetch(), it would be missed here and end as "<no answer>" after 15 s.
    LinkPreviewData fetched(const QUrl& url) {
        QSignalSpy ready(m_client.get(), &LinkPreviewClient::ready);
        m_client->fetch(url);
        if (!ready.wait(15000))
            return LinkPreviewData{QStringLiteral("<no answer>"), {}, {}};
        // A link without a cache entry and one cached as "no preview" both come back as empty
        // data.
        return m_client->cached(url).value_or(LinkPreviewData{});
    }
    qsizetype requestsTo(const QString& path) { return backend().requestsTo(path).size(); }

private slots:
    void init() {
        m_http = std::make_unique<HttpFixture>();
        LinkPreviewClient::Limits limits;
        // 64 KiB, below the 100 KiB of padding in the "title beyond the size cap" row.
        limits.pageBytes = 64 * 1024;
        m_client = std::make_unique<LinkPreviewClient>(limits);
        // The fake backend itself sits on a loopback address, so without this its pages would be
        // refused.
        m_client->setLoopbackAllowed(true);
    }
    void cleanup() {
        m_client.reset();
        m_http.reset();
    }

    // Title, description and picture from the page's head; no session header and no cookie
    // travel with the requests; the second ask is answered from the cache.
    void readsThePageWithoutCredentials() {
        const QUrl page = previewPage(backend(), QStringLiteral("pages/promo"));
        const LinkPreviewData data = fetched(page);
        QCOMPARE(data.title, QStringLiteral("Promo Gajian & Gratis Ongkir"));
        QVERIFY(data.description.startsWith(QStringLiteral("Diskon sampai 40%")));
        // The picture comes inlined as a data URL, not as an address. On failure 40 characters are
        // enough to show the 22-character prefix and the start of the data.
        QVERIFY2(data.image.startsWith(QStringLiteral("data:image/png;base64,")),
                 qPrintable(data.image.left(40)));
        QCOMPARE(requestsTo(QStringLiteral("pages/promo")), 1);
        // Goes over the whole log and not just the page's path, so further requests made for the
        // same preview are checked too.
        for (const RecordedRequest& request : backend().requests()) {
            QVERIFY(!request.header("Authorization"));
            QVERIFY(!request.header("Cookie"));
        }
        QCOMPARE(fetched(page), data);
        QCOMPARE(requestsTo(QStringLiteral("pages/promo")), 1);
    }

    // Pages that give no preview, each cached as "no preview" and never asked twice.
    void failuresAreCachedAsNoPreview_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<FakeFault>("fault");
        QTest::newRow("not found") << "pages/missing" << FakeFault();
        QTest::newRow("not a web page")
            << "pages/json" << FakeFault::withStatus(200, R"({"title":"x"})");
        // The Location header names the page itself, so each redirect leads to the same 302 and
        // only the client's own limit ends the chain.
        FakeFault loop = FakeFault::withStatus(302, {}, "text/html");
        loop.headers = {{"Location", "/pages/loop"}};
        QTest::newRow("endless redirects") << "pages/loop" << loop;
        // The title starts after 102400 spaces, while reading stops at 65536 bytes.
        FakeFault huge = FakeFault::withStatus(
            200, QByteArray(100 * 1024, ' ') + "<title>Terlalu jauh</title>", "text/html");
        QTest::newRow("title beyond the size cap") << "pages/huge" << huge;
        QTest::newRow("server error") << "pages/broken" << FakeFault::withStatus(500);
    }
    void failuresAreCachedAsNoPreview() {
        QFETCH(QString, path);
        QFETCH(FakeFault, fault);
        // The "not found" row carries a default fault without a status; nothing is injected then
        // and the backend gives its own answer for an unknown path.
        if (fault.status)
            backend().injectFault(path, fault);
        const QUrl page = previewPage(backend(), path);
        QCOMPARE(fetched(page), LinkPreviewData{});
        const qsizetype asked = requestsTo(path);
        // At least one request shows that the empty preview came from trying the page and not from
        // a refused address.
        QVERIFY(asked >= 1);
        // The first ask and at most three redirects.
        QVERIFY2(asked <= 4, qPrintable(QString::number(asked)));
        QCOMPARE(fetched(page), LinkPreviewData{});
        QCOMPARE(requestsTo(path), asked);
    }

    // Outside tests, this machine and private networks are never asked, also not through a
    // redirect from an allowed address.
    void refusesLoopbackAndPrivateAddresses() {
        m_client->setLoopbackAllowed(false);
        QCOMPARE(fetched(previewPage(backend(), QStringLiteral("pages/promo"))), LinkPreviewData{});
        QUrl byName = previewPage(backend(), QStringLiteral("pages/promo"));
        // Only the host changes; port and path still lead to the same backend, so a check of
        // literal addresses alone would let this through.
        byName.setHost(QStringLiteral("localhost"));
        QCOMPARE(fetched(byName), LinkPreviewData{});
        QCOMPARE(fetched(QUrl(QStringLiteral("ftp://a.example.id/x"))), LinkPreviewData{});
        // No request in the log means the refusal came before the page was asked.
        QCOMPARE(requestsTo(QStringLiteral("pages/promo")), 0);

        m_client->setLoopbackAllowed(true);
        FakeFault inward = FakeFault::withStatus(302, {}, "text/html");
        inward.headers = {{"Location", "http://10.1.2.3/admin"}};
        backend().injectFault(QStringLiteral("pages/inward"), inward);
        QCOMPARE(fetched(previewPage(backend(), QStringLiteral("pages/inward"))),
                 LinkPreviewData{});
    }

    void publicAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("public v4") << "93.184.216.34" << true;
        QTest::newRow("public v6") << "2606:2800:220:1::1" << true;
        QTest::newRow("loopback") << "127.0.0.1" << false;
        QTest::newRow("loopback v6") << "::1" << false;
        QTest::newRow("ten") << "10.0.0.8" << false;
        QTest::newRow("172.16/12") << "172.31.255.1" << false;
        QTest::newRow("172 outside /12") << "172.32.0.1" << true;
        QTest::newRow("192.168") << "192.168.1.1" << false;
        QTest::newRow("link local") << "169.254.169.254" << false;
        QTest::newRow("unspecified") << "0.0.0.0" << false;
        // An IPv4 address written as IPv6 has to be judged by the IPv4 address inside it.
        QTest::newRow("mapped loopback") << "::ffff:127.0.0.1" << false;
        QTest::newRow("unique local v6") << "fd00::1" << false;
        QTest::newRow("link local v6") << "fe80::1" << false;
        QTest::newRow("carrier nat") << "100.64.0.1" << false;
    }
    void publicAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // A static check that knows nothing of the client's settings: loopback rows expect false
        // although init() allowed loopback.
        QCOMPARE(LinkPreviewClient::isPublicAddress(QHostAddress(address)), allowed);
    }

    // The component behind the card: loaded once the page was tried, with its values.
    void previewComponentFollowsTheClient() {
        LinkPreview preview(*m_client);
        QSignalSpy changed(&preview, &LinkPreview::previewChanged);
        preview.setLink(previewPage(backend(), QStringLiteral("pages/promo")).toString());
        // The answer needs the event loop, which has not run since setLink().
        QVERIFY(!preview.loaded());
        QTRY_VERIFY_WITH_TIMEOUT(preview.loaded(), 15000);
        QCOMPARE(preview.title(), QStringLiteral("Promo Gajian & Gratis Ongkir"));

        LinkPreview refused(*m_client);
        refused.setLink(QStringLiteral("javascript:alert(1)"));
        // A link that cannot be fetched counts as loaded at once, without the event loop, so the
        // card does not wait for an answer.
        QVERIFY(refused.loaded());
        QVERIFY(refused.title().isEmpty());
    }
};

PELNARI_TEST(LinkPreviewTest)
#include "test_link_preview.moc"
