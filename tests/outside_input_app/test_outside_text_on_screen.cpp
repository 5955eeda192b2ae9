#include "cubits/buyers/buyers_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 markupBuyer = 90001;

// Every text item under `item` that would read markup: a buyer's "<font size=7>" or
// "<img src=...>" must show as the characters it is.
QStringList markupReaders(QQuickItem* item) {
    QStringList found;
    const QByteArray type = item->metaObject()->className();
    const bool textItem = type.startsWith("QQuickText") && !type.startsWith("QQuickTextInput");
    if (textItem && item->property("textFormat").toInt() != 0)
        found.append(item->objectName().isEmpty() ? QString::fromLatin1(type) : item->objectName());
    for (QQuickItem* child : item->childItems())
        found += markupReaders(child);
    return found;
}

// The bubble text of the message that starts with `prefix`.
QQuickItem* bubbleStarting(QQuickItem* item, const QString& prefix) {
    if (item->objectName() == u"messageTextBody"_s &&
        item->property("text").toString().startsWith(prefix))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = bubbleStarting(child, prefix))
            return found;
    return nullptr;
}

void seedMarkup(HomeWorld& world, const QString& name, const QString& lastMessage) {
    QJsonObject* row = world.backend.world().conversations.find(markupBuyer);
    QVERIFY(row);
    row->insert(u"buyer_name"_s, name);
    row->insert(u"last_message"_s, lastMessage);
}

} // namespace

// What buyers write reaches the screen as text: never as markup, never loading what it points
// at, and never laid out whole when it is megabytes long.
class OutsideTextOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Markup in a buyer's name and last message: the inbox row shows the characters on one
    // line, loads no picture, and no text item of the frame reads markup.
    void buyerMarkupIsShownAsText() {
        HomeWorld world;
        const QString pixel = world.backend.baseUrl().toString() + u"/fake/pixel.png"_s;
        const QString name = u"<b>Budi</b> <font size=7>BESAR</font>"_s;
        const QString message =
            u"<img src=\"%1\"> <a href=\"http://192.168.1.1/\">klik</a>"_s.arg(pixel);
        seedMarkup(world, name, message);
        HomeTree tree = HomeTree::load(1280);
        auto* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
        QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() > 0, 10000);
        // The row is made once the list shows it: looked up again until it is there.
        const auto shownMessageOf = [&tree]() -> QQuickItem* {
            QObject* row = tree.find(u"buyerItem0"_s);
            return row ? row->findChild<QQuickItem*>(u"buyerItemMessage"_s) : nullptr;
        };
        QTRY_VERIFY(shownMessageOf());
        QQuickItem* shownMessage = shownMessageOf();
        QCOMPARE(shownMessage->property("text").toString(), message);
        QCOMPARE(shownMessage->property("lineCount").toInt(), 1);
        // Opened, so the header and thread show the name too.
        buyers->selectBuyerById(markupBuyer, int(BuyerOngoingEnum::selected));
        auto* thread = tree.find<MessagesCubit>(u"messagesHolder"_s);
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 10000);
        tree.screenshot(u"outside_markup_inbox.png"_s);
        QCOMPARE(markupReaders(tree.window()->contentItem()), QStringList());
        QVERIFY(world.backend.requestsTo(u"fake/pixel.png"_s).isEmpty());
    }

    // A buyer message of a megabyte opens at once: the bubble lays out its first part and
    // "show more" adds as much again.
    void hugeMessageOpensInParts() {
        HomeWorld world;
        QString huge;
        huge.reserve(1 << 20);
        while (huge.size() < (1 << 20))
            huge += u"Kak barangnya ready? "_s;
        world.backend.world().addMessage({{u"buyer_id"_s, HomeWorld::seededBuyer},
                                          {u"content"_s, huge},
                                          {u"is_opposite"_s, true},
                                          {u"send_date"_s, FakeWorld::now()}});
        HomeTree tree = HomeTree::load(1280);
        auto* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
        QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() > 0, 10000);
        buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        auto* thread = tree.find<MessagesCubit>(u"messagesHolder"_s);
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 10000);
        QTRY_VERIFY(tree.shown(u"messageShowMore"_s));
        QQuickItem* body = nullptr;
        QTRY_VERIFY((body = bubbleStarting(tree.window()->contentItem(), u"Kak barangnya"_s)));
        const qsizetype first = body->property("text").toString().size();
        QVERIFY(first > 1000 && first < 10000);
        tree.screenshot(u"outside_huge_message.png"_s);
        QVERIFY(tree.clickAt(tree.shownItem(u"messageShowMore"_s)));
        QTRY_VERIFY(body->property("text").toString().size() > first + 1000);
    }
};

PELNARI_TEST(OutsideTextOnScreenTest)
#include "test_outside_text_on_screen.moc"
