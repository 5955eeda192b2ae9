/*
 * Drives the phone inbox's attachment menu through a loaded UI tree against a fake backend that
 * records requests. The tests check what the menu offers for a conversation, how its entries send
 * or stage things, and how staged things show and leave. Each test builds its own PhonePage and
 * must get a true from open() first, because the cubits and the controller are looked up on the
 * open conversation page. Results are read from three sides: the items shown, the cubits' state
 * and the bodies of the recorded reply requests.
 */
#include "core/platform/file_dialogs.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "phone_tree.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "ui_support/theme_screenshots.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Conversations of the fake world, picked for how their menus differ in the expected rows: Shopee
// gets every entry, Lazada no vouchers, Tokopedia no stickers.
constexpr qint64 shopeeBuyer = 90004;
constexpr qint64 lazadaBuyer = 90007;
constexpr qint64 tokopediaBuyer = 90003;

// The state the composer is put in before the menu opens: `editing` goes through
// updateMessageActivity, `staging` through attachProducts.
enum class Composing { nothing, editing, staging };
// A picture is staged by choosing a quick reply on the controller; the other three are attached to
// the page's MessageActivityCubit directly.
enum class Staged { picture, products, orders, vouchers };

// Compared character for character with the preview's text and with the reply's image_url, so the
// address has to pass through both unchanged.
const QString quickReplyPicture = u"https://img.example/terima-kasih.png"_s;

// The id is what tells staged products apart: with 11 and 12 staged, 12 must be the one left once
// the first card is removed.
ProductEntity product(qint64 id, const QString& name) {
    ProductEntity item;
    item.productId = id;
    item.productName = name;
    item.minPrice = u"15000"_s;
    item.maxPrice = u"25000"_s;
    item.totalAvailableStock = 12;
    return item;
}

OrderEntity order(const QString& id) {
    OrderEntity item;
    item.orderId = id;
    item.grandTotal = 120000;
    return item;
}

// The phone inbox with one conversation opened as its page.
struct PhonePage {
    // The order of these three members matters. They are built top down, so the world stands
    // before the tree loads and the tree exists before `buyers` is looked up in it; they are
    // destroyed in reverse, the tree before the world.
    HomeWorld world;
    PhoneTree tree = PhoneTree::load();
    // Looked up once, at construction; open() checks it for null before using it.
    BuyersCubit* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);

    // Waits twice, up to 10 seconds each: for at least nine buyer rows, then for the
    // conversation's attachment button. A missing buyers holder uses up the first wait and gives
    // false.
    bool open(qint64 buyerId) const {
        if (!QTest::qWaitFor([&] { return buyers && buyers->rows().count() >= 9; }, 10000))
            return false;
        // The call's own result is not needed: if the conversation does not open, the wait below
        // runs out and open() returns false.
        QMetaObject::invokeMethod(tree.find(u"buyerListDriver"_s), "openOnPhone",
                                  Q_ARG(qint64, buyerId));
        return QTest::qWaitFor([&] { return tree.shownItem(u"attachmentMenuButton"_s) != nullptr; },
                               10000);
    }
    // The conversation page's own holder (the inbox may hold one of the same name).
    template <typename Holder>
    Holder* pageHolder(const QString& name) const {
        // Null while no conversation page exists. The tests use the result of menu() and
        // activity() without a check, so they call open() first.
        QObject* detail = tree.find(u"chatDetailPage"_s);
        return detail ? detail->findChild<Holder*>(name) : nullptr;
    }
    MenuAttachmentCubit* menu() const {
        return pageHolder<MenuAttachmentCubit>(u"menuAttachmentHolder"_s);
    }
    MessageActivityCubit* activity() const {
        return pageHolder<MessageActivityCubit>(u"messageActivityHolder"_s);
    }
    // Reached through the text box on screen, so it is null whenever that box is not shown.
    QObject* controller() const {
        QObject* box = tree.shownItem(u"messageTextBox"_s);
        return box ? box->property("controller").value<QObject*>() : nullptr;
    }
    // A single look without waiting; changes that take time need QTRY_VERIFY or qWaitFor around
    // it.
    bool shown(const QString& name) const { return tree.shownItem(name) != nullptr; }
    // Opens the menu's picker entry and waits for the picker's first row.
    bool openPicker(const QString& entry, const QString& firstRow) const {
        // The steps short-circuit: a failed tap or wait returns false at once and the later steps
        // are not tried.
        if (!click(u"attachmentMenuButton"_s) ||
            !QTest::qWaitFor([&] { return shown(entry); }, 10000) || !click(entry))
            return false;
        return QTest::qWaitFor([&] { return shown(firstRow); }, 10000);
    }
    // Reads the same requests that replies() counts, so a count taken earlier is also the index of
    // the first newer body: mid(before) gives what was sent since.
    QList<QJsonObject> repliesSent(qint64 buyerId) const {
        QList<QJsonObject> bodies;
        for (const RecordedRequest& request :
             world.backend.requestsTo(u"chat/session/%1/reply"_s.arg(buyerId)))
            bodies.append(request.bodyJson().object());
        return bodies;
    }
    bool click(const QString& name) const { return tree.clickAt(tree.shownItem(name)); }
    // Counts requests recorded so far, whatever came of them. Tests take the count before acting
    // and expect it plus a fixed number, which keeps earlier replies out of the result.
    qsizetype replies(qint64 buyerId) const {
        return world.backend.requestsTo(u"chat/session/%1/reply"_s.arg(buyerId)).size();
    }
};

// A real picture padded to `size` bytes.
void writePhonePicture(const QString& path, qint64 size) {
    // Returns void because QVERIFY leaves a function with a bare return.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into `bytes`, whose length after the save is that of the encoded
    // picture.
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    // The padding follows the end of the PNG data, so the picture itself is unchanged. With a size
    // of 4000, the zeros make up whatever the encoded picture lacks; a size below the encoded
    // length adds nothing.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // `file` closes as it goes out of scope, so the bytes are written out before the caller goes
    // on.
    file.write(bytes);
}

} // namespace

// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// has closed.
Q_DECLARE_METATYPE(Composing)
Q_DECLARE_METATYPE(Staged)

class PhoneAttachmentMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The fake dialogs are made at the first request and then
    // shared, so an answer set by one test stays set for the next.
    void initTestCase() {
        // The page takes the platform's file picker from the locator, as in the app.
        di().registerLazySingleton<FileDialogs>(
            [] { return std::make_unique<RecordingFileDialogs>(); });
    }

    // Stickers follow the channel id; picture and sticker step aside while a message is acted
    // on or edited; the quick replies while items are staged.
    void entriesFollowTheConversation_data() {
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<Composing>("composing");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("sticker");
        QTest::addColumn<bool>("shortcut");
        // Covers products and orders together, which the rows expect to come and go as one.
        // Vouchers have their own column because Lazada has both pickers but no vouchers.
        QTest::addColumn<bool>("pickers");
        QTest::addColumn<bool>("voucher");
        QTest::newRow("Shopee") << shopeeBuyer << Composing::nothing << true << true << true << true
                                << true;
        QTest::newRow("Lazada") << lazadaBuyer << Composing::nothing << true << true << true << true
                                << false;
        QTest::newRow("Tokopedia")
            << tokopediaBuyer << Composing::nothing << true << false << true << true << true;
        // Editing takes away the product, order and voucher entries too; the quick replies alone
        // remain.
        QTest::newRow("Shopee while editing")
            << shopeeBuyer << Composing::editing << false << false << true << false << false;
        QTest::newRow("Shopee with products staged")
            << shopeeBuyer << Composing::staging << true << true << false << true << true;
    }
    void entriesFollowTheConversation() {
        QFETCH(qint64, buyerId);
        QFETCH(Composing, composing);
        QFETCH(bool, image);
        QFETCH(bool, sticker);
        QFETCH(bool, shortcut);
        QFETCH(bool, pickers);
        QFETCH(bool, voucher);
        PhonePage page;
        QVERIFY(page.open(buyerId));
        if (composing == Composing::editing) {
            MessageEntity message;
            message.messageId = 1;
            message.content = u"halo"_s;
            page.activity()->updateMessageActivity(MessageActivityEnum::onEditMessage, message);
        } else if (composing == Composing::staging) {
            // An empty product will do here, since this test looks at the menu and not at the
            // staged cards.
            page.activity()->attachProducts({ProductEntity{}});
        }
        QVERIFY(page.click(u"attachmentMenuButton"_s));
        QTRY_VERIFY(page.shown(u"attachmentMenu"_s));
        // This comparison gives the entries time to appear; those after it read the menu as it
        // then stands.
        QTRY_COMPARE(page.shown(u"attachmentMenuSticker"_s), sticker);
        QCOMPARE(page.shown(u"attachmentMenuImage"_s), image);
        QCOMPARE(page.shown(u"attachmentMenuShortcut"_s), shortcut);
        QCOMPARE(page.shown(u"attachmentMenuProduct"_s), pickers);
        QCOMPARE(page.shown(u"attachmentMenuOrder"_s), pickers);
        QCOMPARE(page.shown(u"attachmentMenuVoucher"_s), voucher);
        // The picture's name is fixed, so a single row takes it: the one in which every entry is
        // expected.
        if (buyerId == shopeeBuyer && composing == Composing::nothing)
            QVERIFY(saveThemeScreenshots(page.tree.window(), u"phone_attachment_menu"_s));
        QVERIFY(page.click(u"attachmentMenuClose"_s));
        QTRY_VERIFY(!page.shown(u"attachmentMenu"_s));
    }

    // The sticker entry opens the conversation's set in the menu's place.
    void stickerEntryOpensTheSet() {
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        QVERIFY(page.click(u"attachmentMenuButton"_s));
        QTRY_VERIFY(page.shown(u"attachmentMenuSticker"_s));
        QVERIFY(page.click(u"attachmentMenuSticker"_s));
        QTRY_VERIFY(page.shown(u"stickerChatView"_s));
        // Read without waiting: once the set is shown, the menu must already have gone.
        QVERIFY(!page.shown(u"attachmentMenu"_s));
        QCOMPARE(page.menu()->state().menu, MenuAttachmentMessageEnum::sticker);
    }

    // A cancelled choice leaves the menu open; a picked picture leaves at once, the menu
    // closes and the typed text stays.
    void pictureEntrySends() {
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        // Holds the picked file until the test ends, so it is still there while the reply is being
        // sent.
        QTemporaryDir dir;
        // The cast relies on initTestCase having registered RecordingFileDialogs. Taking a
        // reference means the answer set below reaches the shared instance.
        auto& dialogs = static_cast<RecordingFileDialogs&>(di().get<FileDialogs>());
        dialogs.pickAnswer = dir.filePath(u"picked.png"_s);
        writePhonePicture(*dialogs.pickAnswer, 4000);
        QVERIFY(page.controller()->setProperty("composerText", u"halo"_s));

        QVERIFY(page.click(u"attachmentMenuButton"_s));
        QTRY_VERIFY(page.shown(u"attachmentMenuImage"_s));
        QVERIFY(page.click(u"attachmentMenuImage"_s));
        QTRY_VERIFY(page.shown(u"imageSourceClose"_s));
        QVERIFY(page.click(u"imageSourceClose"_s));
        QTRY_VERIFY(!page.shown(u"imageSourceClose"_s));
        QVERIFY(page.shown(u"attachmentMenu"_s));

        // Counted after the cancelled choice, so before + 1 stands for the picked picture alone.
        const qsizetype before = page.replies(shopeeBuyer);
        QVERIFY(page.click(u"attachmentMenuImage"_s));
        QTRY_VERIFY(page.shown(u"imageSourceGallery"_s));
        QVERIFY(page.click(u"imageSourceGallery"_s));
        QTRY_COMPARE_WITH_TIMEOUT(page.replies(shopeeBuyer), before + 1, 15000);
        QTRY_VERIFY(!page.shown(u"attachmentMenu"_s));
        QCOMPARE(page.controller()->property("composerText").toString(), u"halo"_s);
        const QJsonObject extra =
            page.world.backend.requestsTo(u"chat/session/%1/reply"_s.arg(shopeeBuyer))
                .last()
                .bodyJson()
                .object()
                .value(u"extra_info"_s)
                .toObject();
        // The same attachment_type that a quick reply's picture carries in
        // stagedPictureLeavesWithTheText.
        QCOMPARE(extra.value(u"attachment_type"_s).toInt(), 2);
        // QQmlProperty follows the dotted path into the state, which QObject::property does not
        // do.
        QTRY_COMPARE_WITH_TIMEOUT(
            QQmlProperty::read(page.tree.find(u"messageHolder"_s), u"state.kind"_s).toInt(), 2,
            15000);
    }

    // Products picked on their page leave one after the other, each without text, once the
    // page goes back with Send; the typed text stays and no panel is left open. An order
    // leaves from its card the same way.
    void pickedItemsLeaveOneByOne() {
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        QVERIFY(page.controller()->setProperty("composerText", u"halo"_s));
        QVERIFY(page.openPicker(u"attachmentMenuProduct"_s, u"productItem0"_s));
        QVERIFY(page.shown(u"commercePage"_s));
        // The rows are ticked bottom first. The replies are later compared with the cubit's own
        // order of staged products, not with the order of the rows.
        for (int row : {1, 0}) {
            // The tick's name has no row number, so it is searched for inside its row.
            QQuickItem* box = page.tree.shownItem(u"productItem%1"_s.arg(row))
                                  ->findChild<QQuickItem*>(u"productItemTick"_s);
            QVERIFY(page.tree.clickAt(box));
        }
        QTRY_COMPARE(page.activity()->state().products.size(), 2);
        // Copied before sending, because the cubit's list is empty by the time the bodies have
        // been compared.
        const QList<ProductEntity> staged = page.activity()->state().products;
        const qsizetype before = page.replies(shopeeBuyer);
        QTRY_VERIFY(page.shown(u"commercePageSend"_s));
        QVERIFY(page.click(u"commercePageSend"_s));
        QTRY_COMPARE_WITH_TIMEOUT(page.replies(shopeeBuyer), before + 2, 15000);
        // Leaves out older replies: had one been recorded before, mid(1) would start at the first
        // product.
        const QList<QJsonObject> sent = page.repliesSent(shopeeBuyer).mid(before);
        for (qsizetype index = 0; index < 2; ++index) {
            QCOMPARE(sent[index].value(u"content"_s).toString(), QString());
            QCOMPARE(sent[index].value(u"extra_info"_s).toObject(),
                     staged[index].toExtraInfoJson());
        }
        QTRY_VERIFY(!page.shown(u"commercePage"_s));
        QVERIFY(page.activity()->state().products.isEmpty());
        QCOMPARE(page.menu()->state().menu, MenuAttachmentMessageEnum::idle);
        QCOMPARE(page.controller()->property("composerText").toString(), u"halo"_s);

        // The order's send button doubles as the sign that the picker's first row has arrived.
        QVERIFY(page.openPicker(u"attachmentMenuOrder"_s, u"orderItemSend"_s));
        QVERIFY(page.click(u"orderItemSend"_s));
        // Two products and one order since `before` was taken.
        QTRY_COMPARE_WITH_TIMEOUT(page.replies(shopeeBuyer), before + 3, 15000);
        QVERIFY(page.repliesSent(shopeeBuyer)
                    .last()
                    .value(u"extra_info"_s)
                    .toObject()
                    .contains(u"order_id"_s));
        QTRY_VERIFY(!page.shown(u"commercePage"_s));
    }

    // What waits for the next reply shows between the thread and the composer, each item with
    // its own cross; staged vouchers show nothing.
    void stagedItemsShowAboveTheComposer_data() {
        QTest::addColumn<Staged>("staged");
        // The object name of the strip expected on screen; an empty name means that the attachment
        // area must have no height.
        QTest::addColumn<QString>("shown");
        // How many crosses the strip must show, one to a card.
        QTest::addColumn<int>("cards");
        QTest::newRow("quick reply picture") << Staged::picture << u"imageMessageAttached"_s << 1;
        QTest::newRow("products") << Staged::products << u"productSelected"_s << 2;
        QTest::newRow("orders") << Staged::orders << u"orderSelected"_s << 1;
        QTest::newRow("vouchers") << Staged::vouchers << QString() << 0;
    }
    void stagedItemsShowAboveTheComposer() {
        QFETCH(Staged, staged);
        QFETCH(QString, shown);
        QFETCH(int, cards);
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        MessageActivityCubit* activity = page.activity();
        switch (staged) {
        case Staged::picture:
            QVERIFY(QMetaObject::invokeMethod(page.controller(), "onSelectShortcut",
                                              Q_ARG(QString, u"Terima kasih kak"_s),
                                              Q_ARG(QString, quickReplyPicture)));
            break;
        case Staged::products:
            activity->attachProducts({product(11, u"Batik Tulis Pekalongan"_s),
                                      product(12, u"Kain Songket Palembang"_s)});
            break;
        case Staged::orders:
            activity->attachOrders({order(u"ORD-2026-0001"_s)});
            break;
        // This case has to stay last or get braces of its own: C++ does not allow a later label to
        // jump past the construction of `voucher`.
        case Staged::vouchers:
            VoucherEntity voucher;
            voucher.voucherId = u"V-1"_s;
            activity->attachVouchers({voucher});
            break;
        }
        // The area is expected to be found for vouchers as well; there it is just folded to
        // nothing.
        QQuickItem* area = page.tree.shownItem(u"attachmentAttached"_s);
        QVERIFY(area);
        if (shown.isEmpty()) {
            QTRY_COMPARE(area->height(), 0.0);
            return;
        }
        QTRY_VERIFY(page.shown(shown));
        QQuickItem* strip = page.tree.shownItem(shown);
        QTRY_VERIFY(strip->height() > 0);
        // Between the thread and the composer, on the page's own holder.
        QQuickItem* thread = page.tree.shownItem(u"messageList"_s);
        QQuickItem* composer = page.tree.shownItem(u"messageTextBox"_s);
        // Mapped afresh on each call, since the strip moves and grows while the test waits.
        const auto placed = [&] { return strip->mapRectToScene(strip->boundingRect()); };
        // Half a pixel is allowed for rounding: with the composer's top at 600, a bottom edge at
        // 600.4 passes and one at 601 does not.
        QTRY_VERIFY(placed().bottom() <= composer->mapToScene(QPointF(0, 0)).y() + 0.5);
        // The thread is compared only if its list is on screen.
        if (thread)
            QVERIFY(placed().top() >= thread->mapToScene(QPointF(0, thread->height())).y() - 0.5);
        const QString remove =
            staged == Staged::picture ? u"imageMessageAttachedRemove"_s : u"stagedCardRemove"_s;
        QCOMPARE(page.tree.shownBelow(strip, remove).size(), cards);
        if (staged == Staged::picture) {
            QCOMPARE(page.tree.shownItem(u"imageMessageAttachedText"_s)->property("text"),
                     quickReplyPicture);
            // Choosing the quick reply fills the composer as well as staging the picture.
            QCOMPARE(page.controller()->property("composerText").toString(), u"Terima kasih kak"_s);
        } else {
            // A phone card is 80 % of the window wide.
            QCOMPARE(page.tree.shownItem(u"stagedCard0"_s)->width(),
                     page.tree.window()->width() * 0.8);
        }
        // The strip grows over half a second; it is photographed, and its first card's cross
        // tapped, once it stands.
        QTRY_COMPARE(strip->height(), strip->implicitHeight());
        // The row's name becomes part of the file name, with spaces replaced: "quick reply
        // picture" gives phone_staged_quick_reply_picture.
        if (staged != Staged::orders)
            QVERIFY(saveThemeScreenshots(
                page.tree.window(),
                u"phone_staged_"_s +
                    QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        // The picture's strip is itself the card; otherwise the cross is looked for inside the
        // first card, so that the tap cannot land on another card's.
        QQuickItem* first = staged == Staged::picture
                                ? strip
                                : page.tree.shownBelow(strip, u"stagedCard0"_s).value(0);
        QVERIFY(first);
        QVERIFY(page.tree.clickAt(page.tree.shownBelow(first, remove).value(0)));
        // Reached by the products row alone. Product 11 goes, 12 stays, and the strip remains
        // open, so the checks for an emptied strip are skipped.
        if (cards > 1) {
            QTRY_COMPARE(activity->state().products.size(), cards - 1);
            QCOMPARE(activity->state().products.first().productId.value_or(0), qint64(12));
            QTRY_COMPARE(page.tree.shownBelow(strip, remove).size(), cards - 1);
            return;
        }
        // Removing the last order leaves the attachment kind at `order`, whereas removing the
        // picture sets it back to idle. Whether any orders are staged must therefore be read from
        // the list, not from the kind.
        QTRY_COMPARE(activity->state().attachment, staged == Staged::picture
                                                       ? MessageAttachmentEnum::idle
                                                       : MessageAttachmentEnum::order);
        // The picture's card goes; an emptied strip folds to nothing.
        if (staged == Staged::picture)
            QTRY_VERIFY(!page.shown(shown));
        else
            QTRY_COMPARE(strip->height(), 0.0);
        QVERIFY(!activity->state().image);
        QVERIFY(activity->state().orders.isEmpty());
    }

    // A quick reply's picture leaves with the typed text from the composer's send, and its
    // preview goes.
    void stagedPictureLeavesWithTheText() {
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        QVERIFY(QMetaObject::invokeMethod(page.controller(), "onSelectShortcut",
                                          Q_ARG(QString, u"Terima kasih kak"_s),
                                          Q_ARG(QString, quickReplyPicture)));
        QTRY_VERIFY(page.shown(u"imageMessageAttached"_s));
        const qsizetype before = page.replies(shopeeBuyer);
        QVERIFY(QMetaObject::invokeMethod(page.controller(), "sendMessage"));
        QTRY_COMPARE_WITH_TIMEOUT(page.replies(shopeeBuyer), before + 1, 15000);
        const QJsonObject body = page.repliesSent(shopeeBuyer).last();
        QCOMPARE(body.value(u"content"_s).toString(), u"Terima kasih kak"_s);
        // Compares the whole object, so a further key in extra_info would fail the test as much as
        // a wrong value.
        QCOMPARE(body.value(u"extra_info"_s).toObject(),
                 (QJsonObject{{u"image_url"_s, quickReplyPicture}, {u"attachment_type"_s, 2}}));
        QTRY_VERIFY(!page.shown(u"imageMessageAttached"_s));
    }

    // The back arrow sends nothing and leaves no panel; picked items need the page's
    // conversation to be the active, listed one.
    void pickedItemsStayUnsentWithoutAConversation() {
        PhonePage page;
        QVERIFY(page.open(shopeeBuyer));
        // Taken once for the whole test, so the before + 1 at the end also covers the back arrow
        // and the dropped voucher: neither may have added a reply.
        const qsizetype before = page.replies(shopeeBuyer);
        QVERIFY(page.openPicker(u"attachmentMenuVoucher"_s, u"voucherItem0"_s));
        QVERIFY(page.click(u"commercePageBack"_s));
        QTRY_VERIFY(!page.shown(u"commercePage"_s));
        QVERIFY(page.shown(u"attachmentMenuButton"_s));
        QVERIFY(!page.shown(u"attachmentMenu"_s));

        // Without an active conversation the staged voucher is dropped; with it, it leaves.
        VoucherEntity dropped;
        dropped.voucherId = u"V-7"_s;
        // Clears the selection while the conversation page stays open, so its activity and
        // controller can still be reached.
        page.buyers->clearSelection();
        page.activity()->attachVouchers({dropped});
        QVERIFY(QMetaObject::invokeMethod(page.controller(), "sendStagedItems"));
        // The voucher leaves the staged list even though nothing is sent.
        QTRY_VERIFY(page.activity()->state().vouchers.isEmpty());
        // Makes the same conversation active again, after which the same call does send.
        page.buyers->selectBuyerById(shopeeBuyer, int(BuyerOngoingEnum::selected));
        VoucherEntity sent;
        sent.voucherId = u"V-8"_s;
        page.activity()->attachVouchers({sent});
        QVERIFY(QMetaObject::invokeMethod(page.controller(), "sendStagedItems"));
        QTRY_COMPARE_WITH_TIMEOUT(page.replies(shopeeBuyer), before + 1, 15000);
        // The voucher ids differ so that the last reply can be told to carry V-8 and not the
        // dropped V-7.
        QCOMPARE(page.repliesSent(shopeeBuyer).last().value(u"extra_info"_s).toObject(),
                 sent.toJson());
    }
};

// The moc include that follows supplies the meta-object code for a Q_OBJECT class defined in a
// .cpp file; without it the test does not link.
PELNARI_TEST(PhoneAttachmentMenuTest)
#include "test_phone_attachment_menu.moc"
