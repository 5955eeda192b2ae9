/*
 * Runs a signed-in client against the fake backend and checks that paging stops at the right row
 * and that a write is visible to a different, later read. init() comes before each test function
 * and each data row, so every case begins with a started backend and a new sign-in. The
 * data-driven tests get their requests and expected results from the matching _data function,
 * where -1 stands for a number that is not fixed. Two helpers read the replies: dataOf takes the
 * rows of one page, and walkCursor follows next_cursor from page to page.
 */
#include "backend_client.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// A missing "data", or one that is not an array, comes back as an empty array, so an error reply
// looks like a page with no rows. numberedPagesEndExactly therefore compares the status before it
// counts rows.
QJsonArray dataOf(const BackendClient::Exchange& reply) {
    return reply.json().value(QStringLiteral("data")).toArray();
}

} // namespace

// Lists page as the app reads them, and a write shows in the next read.
class PagingAndWritesTest : public QObject {
    Q_OBJECT
private:
    // Shared by all tests of the class; init() has to start it and sign in before a test sends
    // anything.
    BackendClient m_client;

    // Walks a cursor-paged list to its end; the ids of `idKey` in the order served.
    QList<qint64> walkCursor(const QString& path, const QString& idKey, int pageSize) {
        // The path must have no query and no percent escape: the query is appended here, and each
        // later arg() call scans the text already inserted. An empty result means that the walk
        // failed, so callers must check for it before they compare ids.
        QList<qint64> ids;
        qint64 cursor = 0;
        // Bounds the walk at 100 pages, so a backend that keeps answering has_more with the same
        // cursor ends in a failed test and not in an endless loop.
        for (int guard = 0; guard < 100; ++guard) {
            const auto reply = m_client.get(
                QStringLiteral("%1?cursor=%2&pageSize=%3").arg(path).arg(cursor).arg(pageSize));
            const QJsonObject json = reply.json();
            for (const QJsonValue& row : json.value(QStringLiteral("data")).toArray())
                ids.append(row.toObject().value(idKey).toInteger());
            // has_more decides the end, not a short or empty page. With 60 rows and 20 per page
            // the third page is full and still has to be the last one.
            if (!json.value(QStringLiteral("has_more")).toBool()) {
                // The last page must carry next_cursor as an explicit null. A missing key reads as
                // undefined, for which isNull() is false, so a reply without both keys, such as an
                // error, also ends in the empty list.
                if (!json.value(QStringLiteral("next_cursor")).isNull())
                    return {};
                return ids;
            }
            cursor = json.value(QStringLiteral("next_cursor")).toInteger();
        }
        // Reached when 100 pages have not led to a last one; the ids gathered so far are dropped
        // so that the caller sees a failure.
        return {};
    }

private slots:
    // Qt Test calls this before each test function and again for each data row. When one of the
    // checks fails, the test body is skipped, so no test runs without a sign-in.
    void init() {
        QVERIFY(m_client.start());
        QVERIFY(!m_client.signIn().isEmpty());
    }

    // rows is the exact number expected on the page, or -1 when the page merely has to hold more
    // than one. total is the number across all pages, or -1 where it is not compared.
    void numberedPagesEndExactly_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        // The product page has no total, only whether a next page exists.
        QTest::newRow("first page") << "product/501/list?q&page=1&pageSize=25" << 25 << -1;
        // Page 1 is full with 25 rows and page 2 has 3, so this store has 28 products in all.
        QTest::newRow("last page") << "product/501/list?q&page=2&pageSize=25" << 3 << -1;
        QTest::newRow("beyond the end") << "product/501/list?q&page=3&pageSize=25" << 0 << -1;
        // Twelve agents at ten a page leave 2 for page 2, while total stays 12 on each page.
        QTest::newRow("agents, last page") << "user/list?page=2&pageSize=10" << 2 << 12;
        // Twelve tags at five a page: pages 1 and 2 take ten, page 3 has the last 2, and page 4
        // below is empty but still answers 200 with total 12.
        QTest::newRow("tags, last page") << "chat/tags?page=3&pageSize=5" << 2 << 12;
        QTest::newRow("tags, beyond") << "chat/tags?page=4&pageSize=5" << 0 << 12;
        QTest::newRow("no page size gives ten") << "chat/tags?page=1" << 10 << 12;
        // The order list names its size "page_size"; "pageSize" there is not read.
        QTest::newRow("orders ignore pageSize")
            << "order/501/90001/list?q&page=1&pageSize=1" << -1 << -1;
    }
    void numberedPagesEndExactly() {
        QFETCH(QString, path);
        QFETCH(int, rows);
        QFETCH(int, total);
        const auto reply = m_client.get(path);
        QCOMPARE(reply.status, 200);
        // The orders row asks for a page size of 1 under the name that is not read. More than one
        // row in the reply proves that the value had no effect; the exact number does not matter,
        // so the other checks are skipped.
        if (rows < 0) {
            QVERIFY(dataOf(reply).size() > 1);
            return;
        }
        QCOMPARE(dataOf(reply).size(), rows);
        if (total >= 0)
            QCOMPARE(reply.json().value(QStringLiteral("total")).toInt(), total);
        // Only the full first page of 25 may announce another page; the pages with 3 and 0 rows
        // must not. Comparing with 25 works because the product rows all ask for 25 and none of
        // them ends on a full last page.
        if (path.startsWith(QLatin1String("product/"))) {
            QCOMPARE(reply.json().value(QStringLiteral("has_next_page")).toBool(), rows == 25);
        }
    }

    // At 25 a page the 60 inbox rows come as 25, 25 and 10; at 20 they come as three full pages,
    // so the end falls exactly on a page boundary. The message history has no fixed length, hence
    // -1.
    void cursorPagesServeEveryRowOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("rows");
        QTest::newRow("inbox") << "chat/session/list"
                               << "buyer_id" << 25 << 60;
        QTest::newRow("inbox, page size divides") << "chat/session/list"
                                                  << "buyer_id" << 20 << 60;
        QTest::newRow("long history") << "chat/session/90001/message/list"
                                      << "message_id" << 50 << -1;
    }
    void cursorPagesServeEveryRowOnce() {
        QFETCH(QString, path);
        QFETCH(QString, idKey);
        QFETCH(int, pageSize);
        QFETCH(int, rows);
        const QList<qint64> ids = walkCursor(path, idKey, pageSize);
        // walkCursor reports its failures as an empty list, and an empty list would pass the
        // duplicate check below.
        QVERIFY(!ids.isEmpty());
        // A row served on two pages makes the set smaller than the list: ids 7, 8, 8 give a set of
        // 2 against a list of 3.
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
        // With a known count, a row skipped between two pages shows as a wrong size. Without one,
        // the list must be longer than a page, so that the walk has followed at least one cursor.
        if (rows > 0)
            QCOMPARE(ids.size(), rows);
        else
            QVERIFY(ids.size() > pageSize);
        // The list read from its end must rise, so ids served as 9, 7, 4 pass and 9, 4, 7 fail.
        if (idKey == QLatin1String("message_id"))
            QVERIFY(std::is_sorted(ids.rbegin(), ids.rend())); // newest first
    }

    void replyShowsInHistoryAndMovesConversationUp() {
        // The spy must exist before the reply is sent, since it records only signals emitted after
        // it was made.
        QSignalSpy added(&m_client.backend().world(), &FakeWorld::messageAdded);
        const qint64 buyer = 90060;
        const auto sent = m_client.sendJson(
            "POST", QStringLiteral("chat/session/%1/reply").arg(buyer),
            {{QStringLiteral("buyer_id"), buyer},
             {QStringLiteral("content"), QStringLiteral("Baik kak, segera kami kirim")},
             {QStringLiteral("extra_info"), QJsonValue()}});
        QCOMPARE(sent.status, 200);
        const qint64 id =
            sent.json()[QStringLiteral("data")][QStringLiteral("message_id")].toInteger();
        // Exactly one message per reply. There is no wait here, so the signal has to be emitted by
        // the time sendJson returns.
        QCOMPARE(added.size(), 1);

        // cursor=0 asks for the newest page, so the new message has to be its first row.
        const auto history = m_client.get(
            QStringLiteral("chat/session/%1/message/list?cursor=0&pageSize=10").arg(buyer));
        QCOMPARE(dataOf(history).first()[QStringLiteral("message_id")].toInteger(), id);
        // The inbox must agree with the history: the conversation just answered is the first row,
        // shows the text sent as its last message, and no longer counts as unanswered.
        const auto inbox = m_client.get(QStringLiteral("chat/session/list?pageSize=5&cursor=0"));
        const QJsonObject top = dataOf(inbox).first().toObject();
        QCOMPARE(top[QStringLiteral("buyer_id")].toInteger(), buyer);
        QCOMPARE(top[QStringLiteral("last_message")].toString(),
                 QStringLiteral("Baik kak, segera kami kirim"));
        QCOMPARE(top[QStringLiteral("is_unreply")].toBool(), false);

        // Every message id is unique, also after a delete.
        QCOMPARE(
            m_client.send("DELETE", QStringLiteral("chat/session/%1/%2").arg(buyer).arg(id)).status,
            200);
        // The deleted message was the newest, which is the case where an id can come back. If id
        // was 500 and the next one were taken from the highest remaining id, 499, it would be 500
        // again; the check wants more than 500.
        const auto again =
            m_client.sendJson("POST", QStringLiteral("chat/session/%1/reply").arg(buyer),
                              {{QStringLiteral("buyer_id"), buyer},
                               {QStringLiteral("content"), QStringLiteral("Lagi")}});
        QVERIFY(again.json()[QStringLiteral("data")][QStringLiteral("message_id")].toInteger() >
                id);
    }

    // "fake/clock" sets how far the time written on new messages (replies and the buyer's
    // messages) is from the real one; the message, its history row and its event agree.
    void offsetClockStampsNewMessages_data() {
        // Seconds added to the real time. Both signs are covered, and both are far larger than the
        // one second of tolerance below, so a message stamped with the unshifted time fails.
        QTest::addColumn<int>("offset");
        QTest::newRow("behind") << -90;
        QTest::newRow("ahead") << 600;
    }
    void offsetClockStampsNewMessages() {
        QFETCH(int, offset);
        const qint64 buyer = 90060;
        const auto set = m_client.sendJson("POST", QStringLiteral("fake/clock"),
                                           {{QStringLiteral("offset_seconds"), offset}});
        QCOMPARE(set.status, 200);
        // Reads the offset back in a request of its own before any message is written.
        QCOMPARE(m_client.get(QStringLiteral("fake/clock"))
                     .json()[QStringLiteral("data")][QStringLiteral("offset_seconds")]
                     .toInteger(),
                 offset);
        // Follows a path below "data", such as "message/send_date". A missing step gives an
        // undefined value, then an empty string and an invalid QDateTime, which the isValid()
        // check in the loop catches. A time without a zone would be taken as local time.
        const auto sentAt = [](const BackendClient::Exchange& reply, const char* path) {
            QJsonValue value = reply.json()[QStringLiteral("data")];
            for (const QString& key : QString::fromLatin1(path).split(u'/'))
                value = value[key];
            return QDateTime::fromString(value.toString(), Qt::ISODate);
        };
        // The window opens before the first write and closes after the second. The extra second on
        // each side allows for times written in whole seconds: with offset -90, a message sent at
        // 10:00:05.7 may be stamped 09:58:35, which is earlier than 09:58:35.7.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(offset - 1);
        const auto reply =
            m_client.sendJson("POST", QStringLiteral("chat/session/%1/reply").arg(buyer),
                              {{QStringLiteral("buyer_id"), buyer},
                               {QStringLiteral("content"), QStringLiteral("a")}});
        // This one request answers with both the stored message and the event made for it, so both
        // stamps can be checked without listening to a stream.
        const auto written = m_client.sendJson("POST", QStringLiteral("fake/stream/buyer-message"),
                                               {{QStringLiteral("buyer_id"), buyer},
                                                {QStringLiteral("content"), QStringLiteral("b")}});
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(offset + 1);
        // Three stamps: the seller's reply, the buyer's message, and the event of that message.
        // Each must lie in the window by itself.
        for (const QDateTime& at :
             {sentAt(reply, "send_date"), sentAt(written, "message/send_date"),
              sentAt(written, "event/send_date")}) {
            QVERIFY(at.isValid());
            QVERIFY2(at >= before && at <= after, qPrintable(at.toString(Qt::ISODate)));
        }
    }

    // seen is searched for in the raw reply text, so it relies on compact JSON and, where it names
    // two keys, on their being neighbours. The read mostly goes through another endpoint than the
    // write.
    void writesShowInLaterReads_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("seen");
        // The code and colour are sent in lower case and must be read in upper case. With twelve
        // tags present, the new one is the thirteenth and lands on page 2 at ten a page.
        QTest::newRow("tag")
            << QByteArray("POST") << "chat/tags/store"
            << QByteArray(R"({"tag_name":"Prioritas","tag_code":"pr","tag_color":"ff0000"})")
            << "chat/tags?page=2&pageSize=10"
            << R"("tag_code":"PR","tag_color":"FF0000")";
        // The escaped filter is [2], the tag being renamed, and 60 a page is enough for the whole
        // inbox. Conversations have to show the new tag name, not one kept from before.
        QTest::newRow("tag renamed in the inbox")
            << QByteArray("POST") << "chat/tags/2/update"
            << QByteArray(
                   R"({"tag_id":2,"tag_name":"Keluhan","tag_code":"KL","tag_color":"E53935"})")
            << "chat/session/list?pageSize=60&cursor=0&tags=%5B2%5D"
            << R"("tag_name":"Keluhan")";
        QTest::newRow("closed conversation")
            << QByteArray("POST") << "chat/session/90002/status"
            << QByteArray(R"({"is_closed":true})") << "buyer/90002/profile"
            << R"("is_closed":true)";
        // The field is called status when written and is_active when read. With one row per page,
        // the row tested is the first store listed for channel 128.
        QTest::newRow("store switched off")
            << QByteArray("PUT") << "channel/user/mp/501" << QByteArray(R"({"status":false})")
            << "channel/user/mp?page=1&pageSize=1&channel_id=128"
            << R"("is_active":false)";
        QTest::newRow("ringtone") << QByteArray("POST") << "user/setting/ringtone"
                                  << QByteArray(R"({"ringtone":"sound_7"})")
                                  << "user/setting/detail"
                                  << R"("ringtone":"sound_7")";
        // The list is filtered by the group given on creation, so the new agent must be a member
        // of group 3 and appear among its first five rows.
        QTest::newRow("agent joins a group")
            << QByteArray("POST") << "user/create"
            << QByteArray(
                   R"({"email":"lina@toko-contoh.test","name":"Lina","role_id":4,"group_id":[3]})")
            << "user/list?page=1&pageSize=5&group_id=3"
            << R"("name":"Lina")";
        // The search is in lower case and the shop name is not, so the shop must be found
        // regardless of case.
        QTest::newRow("tokopedia shop connected")
            << QByteArray("POST") << "marketplace/private/tokopedia/auth"
            << QByteArray(
                   R"({"shop_name":"Tenun Ikat","shop_id":"1","app_id":"a","client_id":"c","client_secret":"s","shop_type":"official_store","platform":"windows"})")
            << "channel/user/mp?page=1&pageSize=25&search=tenun"
            << R"("store_name":"Tenun Ikat")";
        // The shortcut is sent as /lunas and must be read as /LUNAS, and the template must be
        // listed under category 4, the one in the body.
        QTest::newRow("quick reply edited")
            << QByteArray("PUT") << "quick-reply/update/13"
            << QByteArray(
                   R"({"template_name":"Lunas","category_id":4,"content":"Sudah lunas kak","shortcut_code":"/lunas","share_to":"all"})")
            << "quick-reply/category/4?page=1&pageSize=25"
            << R"("shortcut_code":"/LUNAS")";
    }
    void writesShowInLaterReads() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, read);
        QFETCH(QString, seen);
        const auto written = m_client.send(method, path, body);
        // Checked first, with the reply body as the failure text, so a refused write is not
        // mistaken for a write that a later read does not show.
        QVERIFY2(written.status == 200, written.body.constData());
        const auto reply = m_client.get(read);
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.body.contains(seen.toUtf8()), reply.body.left(400).constData());
    }

    void uploadedImageIsServed() {
        // Only the first bytes are those of a PNG; the rest is plain text. The upload therefore
        // has to be accepted without being decoded and served back byte for byte.
        const QByteArray png = "\x89PNG\r\n\x1a\nuploaded bytes";
        // multipart gives the content type first and the body second. The type has to go along
        // with its own body, since it names the boundary used there.
        const auto [type, form] = BackendClient::multipart("image", "foto produk.png", png);
        const auto uploaded =
            m_client.send("POST", QStringLiteral("storage/upload"), form, std::nullopt, type);
        QCOMPARE(uploaded.status, 200);
        const QUrl url(uploaded.json().value(QStringLiteral("data")).toString());
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        // mid(1) drops the leading slash, as the client is given paths without one.
        const auto served = m_client.send("GET", url.path().mid(1), {}, QByteArray());
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, png);

        // Seeded pictures come as the backend's URLs and are drawn on request.
        const auto profile = m_client.get(QStringLiteral("buyer/90001/profile"));
        const QUrl avatar(
            profile.json()[QStringLiteral("data")][QStringLiteral("thumbnail")].toString());
        // A URL without a port would give -1 here, so the picture address has to name the very
        // port this backend listens on.
        QCOMPARE(avatar.port(), int(m_client.backend().baseUrl().port()));
        const auto picture = m_client.send("GET", avatar.path().mid(1), {}, QByteArray());
        QCOMPARE(picture.contentType, QByteArray("image/png"));
        QVERIFY(picture.body.startsWith("\x89PNG"));

        // The same bytes under the form field "file" in place of "image" must be refused with 400.
        const auto wrongField = BackendClient::multipart("file", "a.png", png);
        QCOMPARE(m_client
                     .send("POST", QStringLiteral("storage/upload"), wrongField.second,
                           std::nullopt, wrongField.first)
                     .status,
                 400);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as the
// next line does; without it the meta-object and the test slots are missing at link time.
PELNARI_TEST(PagingAndWritesTest)
#include "test_paging_and_writes.moc"
