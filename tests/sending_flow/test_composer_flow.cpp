#include "sending_flow_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace {

QString composerFlowSearch(const QByteArray& query) {
    return QUrlQuery(QString::fromUtf8(query))
        .queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded);
}

ProductEntity composerFlowProduct(qint64 id) {
    ProductEntity product;
    product.productId = id;
    product.productName = QStringLiteral("Produk %1").arg(id);
    return product;
}

} // namespace

// The composer's rules through the column, over the real composer, menu and shortcut holders
// and the fake backend: the "/" picker and its delayed search, the length flag, staged items.
class ComposerFlowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SendingFlowFixture> m_fx;

private slots:
    void init() {
        m_fx = std::make_unique<SendingFlowFixture>();
        QVERIFY(m_fx->loadList());
        QVERIFY(m_fx->open());
    }
    void cleanup() { m_fx.reset(); }

    // Product messages of the open thread in one sending state.
    qsizetype productMessages(qint64 sendState) const {
        const QList<MessageEntity>& messages = m_fx->thread->state().messages;
        return std::count_if(messages.begin(), messages.end(), [&](const MessageEntity& m) {
            return m.isSendMessage == sendState && m.extraInfo &&
                   m.extraInfo->contains("product_id");
        });
    }

    // "/" opens the picker and lists all; "/ab" typed fast searches ab once, 500 ms after b;
    // deleting everything closes the picker; text with a later "/" searches nothing.
    void slashSearch() {
        using namespace std::chrono_literals;
        CenterChatController& column = *m_fx->column;
        column.textEdited(QStringLiteral("/"));
        QCOMPARE(m_fx->menu->state().menu, MenuAttachmentMessageEnum::shortcut);
        QTRY_COMPARE(m_fx->shortcutSearches().size(), 1);
        QCOMPARE(composerFlowSearch(m_fx->shortcutSearches().at(0)), QString());
        QTRY_VERIFY(m_fx->shortcuts->state().hasData());

        column.textEdited(QStringLiteral("/a"));
        m_fx->clock.advance(300ms);
        column.textEdited(QStringLiteral("/ab"));
        m_fx->clock.advance(499ms);
        // A search publishes its loading at once; the search is still waiting its last 1 ms.
        QVERIFY(m_fx->shortcuts->state().hasData());
        QVERIFY(std::ranges::count(m_fx->clock.pendingDelays(), Clock::Duration(1ms)) == 1);
        QCOMPARE(m_fx->shortcutSearches().size(), 1);
        m_fx->clock.advance(1ms);
        QTRY_COMPARE(m_fx->shortcutSearches().size(), 2);
        QCOMPARE(composerFlowSearch(m_fx->shortcutSearches().at(1)), QStringLiteral("ab"));

        column.textEdited(QStringLiteral("/order 12"));
        m_fx->clock.advance(500ms);
        QTRY_COMPARE(m_fx->shortcutSearches().size(), 3);
        QCOMPARE(composerFlowSearch(m_fx->shortcutSearches().at(2)), QStringLiteral("order 12"));
        QTRY_VERIFY(m_fx->shortcuts->state().hasData());

        // A search pending when the text is emptied never starts; the picker closes.
        column.textEdited(QStringLiteral("/x"));
        column.textEdited(QString());
        QCOMPARE(m_fx->menu->state().menu, MenuAttachmentMessageEnum::idle);
        column.textEdited(QStringLiteral("halo /abc"));
        m_fx->clock.advance(1s);
        QVERIFY(m_fx->shortcuts->state().hasData());
        QCOMPARE(m_fx->shortcutSearches().size(), 3);
    }

    // Typing is cut at 500 characters and sets the counter flag from 500 on; a send clears it.
    void lengthLimit() {
        CenterChatController& column = *m_fx->column;
        QCOMPARE(column.textEdited(QString(499, u'a')).size(), 499);
        QVERIFY(!column.atMaxLength());
        QCOMPARE(column.textEdited(QString(600, u'a')), QString(500, u'a'));
        QCOMPARE(column.composerText().size(), 500);
        QVERIFY(column.atMaxLength());
        column.sendMessage();
        QVERIFY(!column.atMaxLength());
        QCOMPARE(column.composerText(), QString());
        QTRY_COMPARE(m_fx->thread->state().messages.first().isSendMessage, MessageEntity::sent);
    }

    // Three staged products: the box is disabled while staged, the staging clears at once,
    // and one message per product goes out in the staged order, each after the previous one
    // is answered.
    void stagedProductsInOrder() {
        // Each reply waits for the test to answer it, so "on its way" is a state, not a time.
        m_fx->app.http.backend.injectFault("POST", QStringLiteral("chat/session/{buyerId}/reply"),
                                           FakeFault::hanging());
        m_fx->activity->attachProducts(
            {composerFlowProduct(31), composerFlowProduct(12), composerFlowProduct(27)});
        QVERIFY(!m_fx->column->textBoxEnabled());
        m_fx->column->sendMessage();
        QVERIFY(m_fx->activity->state().products.isEmpty());
        QVERIFY(m_fx->column->textBoxEnabled());
        for (int started = 1; started <= 3; ++started) {
            QTRY_COMPARE_WITH_TIMEOUT(m_fx->app.http.backend.heldRequestCount(), 1, 10000);
            // While one is on its way, the next has not started: it would show at once.
            QCOMPARE(m_fx->requests("POST", QStringLiteral("/reply")), started);
            QCOMPARE(productMessages(MessageEntity::sending), 1);
            m_fx->app.http.backend.releaseHeldRequests();
        }
        QList<QString> ids;
        for (const RecordedRequest& request : m_fx->app.http.backend.requests()) {
            if (!request.path.endsWith(QStringLiteral("/reply")))
                continue;
            const QJsonObject body = request.bodyJson().object();
            QCOMPARE(body.value(QStringLiteral("content")).toString(), QString());
            ids.append(body.value(QStringLiteral("extra_info"))
                           .toObject()
                           .value(QStringLiteral("product_id"))
                           .toString());
        }
        QCOMPARE(ids, (QList<QString>{"31", "12", "27"}));
        QTRY_COMPARE(productMessages(MessageEntity::sent), 3);
    }

    // Items still on their way when a newer send takes the composer leave what is staged
    // after it: once out, they clear only a composer that is still theirs.
    void olderItemsKeepANewerStaging() {
        m_fx->app.http.backend.injectFault("POST", QStringLiteral("chat/session/{buyerId}/reply"),
                                           FakeFault::hanging());
        m_fx->activity->attachProducts({composerFlowProduct(31)});
        QCoro::Task<> items = m_fx->column->send();
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->app.http.backend.heldRequestCount(), 1, 10000);
        m_fx->column->setComposerText(QStringLiteral("Halo"));
        m_fx->column->sendMessage();
        m_fx->activity->attachProducts({composerFlowProduct(12)});
        m_fx->app.http.backend.releaseHeldRequests();
        awaitTask(std::move(items));
        QTRY_COMPARE(productMessages(MessageEntity::sent), 1);
        QCOMPARE(m_fx->activity->state().products.size(), 1);
    }

    // A quick reply after "/thx" replaces the query. On Tokopedia its image is not staged;
    // elsewhere it goes with the next send as an image map; in edit mode it is not staged.
    void quickReplyWithImage() {
        CenterChatController& column = *m_fx->column;
        const QString image = QStringLiteral("https://img.example/thx.png");
        QCOMPARE(m_fx->row(SendingFlowFixture::buyer)->channelId, 128);
        column.textEdited(QStringLiteral("/thx"));
        column.onSelectShortcut(QStringLiteral(" Terima kasih kak "), image);
        QCOMPARE(column.composerText(), QStringLiteral("Terima kasih kak"));
        QCOMPARE(m_fx->menu->state().menu, MenuAttachmentMessageEnum::idle);
        QVERIFY(!m_fx->activity->state().image);

        const qint64 shopeeBuyer = 90004;
        QVERIFY(m_fx->open(shopeeBuyer));
        QCOMPARE(column.composerText(), QString());
        column.textEdited(QStringLiteral("Hi"));
        column.onSelectShortcut(QStringLiteral("Terima kasih kak"), image);
        QCOMPARE(column.composerText(), QStringLiteral("Hi Terima kasih kak"));
        QCOMPARE(m_fx->activity->state().image, image);
        column.sendMessage();
        QTRY_COMPARE(m_fx->requests("POST", QStringLiteral("/reply")), 1);
        QJsonObject body;
        for (const RecordedRequest& request : m_fx->app.http.backend.requests())
            if (request.path.endsWith(QStringLiteral("/reply")))
                body = request.bodyJson().object();
        QCOMPARE(body.value(QStringLiteral("content")).toString(),
                 QStringLiteral("Hi Terima kasih kak"));
        QCOMPARE(body.value(QStringLiteral("extra_info")).toObject(),
                 (QJsonObject{{QStringLiteral("image_url"), image},
                              {QStringLiteral("attachment_type"), 2}}));
        QTRY_COMPARE(m_fx->thread->state().messages.first().isSendMessage, MessageEntity::sent);

        const MessageEntity sent = m_fx->thread->state().messages.first();
        column.editMessage(sent);
        QVERIFY(column.editing());
        QCOMPARE(column.composerText(), QStringLiteral("Hi Terima kasih kak"));
        column.onSelectShortcut(QStringLiteral("lagi"), image);
        QVERIFY(!m_fx->activity->state().image);
        QVERIFY(column.editing());
    }
};

PELNARI_TEST(ComposerFlowTest)
#include "test_composer_flow.moc"
