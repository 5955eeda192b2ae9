/*
 * Runs sample texts through MessageTextLayout::of() and sample links through addressOf(). The
 * first sorts a text by whether it holds a link and returns that link as written, with the text
 * left once it is taken out. The second turns such a link into the URL to use, or into an empty
 * one when its scheme is not accepted. Spaces in the expected strings matter, because nothing is
 * trimmed or joined around a removed link.
 */
#include "support/test_registry.h"
#include "thread/message_links.h"

#include <QTest>

// Which texts get a preview, of which link, and what text stays beside it.
class MessageLinksTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("remaining");

        QTest::newRow("empty") << "" << int(MessageTextLayout::empty) << ""
                               << "";
        QTest::newRow("plain text")
            << "Baik kak, ditunggu ya" << int(MessageTextLayout::plain) << ""
            << "Baik kak, ditunggu ya";
        QTest::newRow("whole text is a link")
            << "https://toko.example.id/promo" << int(MessageTextLayout::wholeLink)
            << "https://toko.example.id/promo"
            << "";
        QTest::newRow("link between words keeps both spaces")
            << "Cek https://toko.example.id/p/12 ya" << int(MessageTextLayout::linkAndText)
            << "https://toko.example.id/p/12"
            << "Cek  ya";
        // Only the first link found becomes the preview. A different link after it stays in the
        // remaining text, with both spaces around the removed one.
        QTest::newRow("two links: the second stays plain")
            << "A http://a.example.id dan http://b.example.id"
            << int(MessageTextLayout::linkAndText) << "http://a.example.id"
            << "A  dan http://b.example.id";
        QTest::newRow("repeated first link is removed everywhere")
            << "x http://a.example.id y http://a.example.id" << int(MessageTextLayout::linkAndText)
            << "http://a.example.id"
            << "x  y ";
        // Found by fuzzing: taking the link out once joined the text on its two sides into
        // the same link again.
        QTest::newRow("link rejoined by taking it out")
            << "httpshttps://o.e://o.e" << int(MessageTextLayout::linkAndText) << "https://o.e"
            << "";
        QTest::newRow("link rejoined between other text")
            << "http://a.bc http://ahttp://a.bc.bc" << int(MessageTextLayout::linkAndText)
            << "http://a.bc"
            << " ";
        // A www address counts only when http occurs somewhere in the text. The later row with
        // "atau http biasa" has the same address and does get a preview.
        QTest::newRow("bare www without http anywhere")
            << "Buka www.toko.example.id ya" << int(MessageTextLayout::plain) << ""
            << "Buka www.toko.example.id ya";
        // The scheme is matched in lower case only.
        QTest::newRow("capital scheme is not a link")
            << "HTTPS://TOKO.EXAMPLE.ID" << int(MessageTextLayout::plain) << ""
            << "HTTPS://TOKO.EXAMPLE.ID";
        // Containing http is not enough by itself: neither slashes nor www follow it here, so the
        // text stays whole.
        QTest::newRow("http inside a word and no link")
            << "httpserver sedang sibuk" << int(MessageTextLayout::plain) << ""
            << "httpserver sedang sibuk";
        // The slashes may be missing when www follows the scheme. The preview link keeps this
        // spelling; addressOf() adds the slashes.
        QTest::newRow("scheme directly followed by www")
            << "lihat https:www.toko.example.id" << int(MessageTextLayout::linkAndText)
            << "https:www.toko.example.id"
            << "lihat ";
        // The http that lets the www address count stands after it and is not part of any link, so
        // it stays in the remaining text.
        QTest::newRow("http elsewhere makes a bare www the preview")
            << "www.toko.example.id atau http biasa" << int(MessageTextLayout::linkAndText)
            << "www.toko.example.id"
            << " atau http biasa";
        // A port belongs to the link, with the path after it; the text around keeps the rest.
        QTest::newRow("link with a port inside markup")
            << "<img src=http://127.0.0.1:18790/x.png>" << int(MessageTextLayout::linkAndText)
            << "http://127.0.0.1:18790/x.png"
            << "<img src=>";
        // The link runs through the port and ends at the space, so :8080 must not be left behind
        // in the text.
        QTest::newRow("link with a port and no path")
            << "Buka http://toko.example.id:8080 ya" << int(MessageTextLayout::linkAndText)
            << "http://toko.example.id:8080"
            << "Buka  ya";
        QTest::newRow("whole text is a link with a port")
            << "https://toko.example.id:8443/p/12?ref=chat" << int(MessageTextLayout::wholeLink)
            << "https://toko.example.id:8443/p/12?ref=chat"
            << "";
    }
    void layout() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, preview);
        QFETCH(QString, remaining);
        const MessageTextLayout layout = MessageTextLayout::of(text);
        QCOMPARE(layout.kind, kind);
        QCOMPARE(layout.previewLink, preview);
        QCOMPARE(layout.remainingText, remaining);
    }

    // What a found link is fetched and opened at; other schemes never are.
    void addressOf_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << "https://a.example.id/x?y=1"
                               << "https://a.example.id/x?y=1";
        // Without a scheme of its own the link gets https, not http.
        QTest::newRow("bare www") << "www.a.example.id"
                                  << "https://www.a.example.id";
        // The link's own scheme is kept and only the slashes are added. Without them a URL has no
        // host part, and the name would be read as a path.
        QTest::newRow("http without slashes") << "http:www.a.example.id"
                                              << "http://www.a.example.id";
        // A loopback host passes here, since addressOf() does not judge hosts; LinkPreviewClient
        // decides whether such an address may be asked.
        QTest::newRow("with a port") << "http://127.0.0.1:18790/x.png"
                                     << "http://127.0.0.1:18790/x.png";
        // Schemes other than http and https give an empty QUrl, which compares as the empty
        // string.
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
    }
    void addressOf() {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QCOMPARE(MessageTextLayout::addressOf(link).toString(), address);
    }
};

PELNARI_TEST(MessageLinksTest)
#include "test_message_links.moc"
