/*
 * Replays short scripts of named steps on a fresh message activity cubit and compares the state
 * left at the end with a table of expected values. The table's rows show which changes replace one
 * another and which leave the rest of the state alone. Two further tests count state change
 * signals, to tell a call that publishes from one that does not. The fixture builders feed both
 * the steps and the expectations, so they must return equal values on every call.
 */
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

MessageEntity editedMessage() {
    MessageEntity message;
    message.messageId = 41;
    message.content = QStringLiteral("Stok masih ada kak");
    return message;
}

// Two products against one order or voucher, so a staged count of 2 can only come from here.
QList<ProductEntity> twoProducts() {
    ProductEntity first;
    first.productId = 5;
    ProductEntity second;
    second.productId = 7;
    return {first, second};
}

QList<OrderEntity> oneOrder() {
    OrderEntity order;
    order.orderId = QStringLiteral("INV/1");
    return {order};
}

// A default voucher is enough, since only the number of staged vouchers is checked.
QList<VoucherEntity> oneVoucher() {
    return {VoucherEntity{}};
}

// Steps: "edit", "actions", "image:<url>" ("image:" without one, "image" for none at all),
// "products", "orders", "vouchers", "max:1", "max:0", "reset".
void apply(MessageActivityCubit& cubit, const QString& step) {
    // "image:" with nothing after it passes an empty string, as mid(6) cuts off just the prefix,
    // while "image" passes no value at all. "actions" goes through the int overload.
    if (step == QLatin1String("edit"))
        cubit.updateMessageActivity(MessageActivityEnum::onEditMessage, editedMessage());
    else if (step == QLatin1String("actions"))
        cubit.updateMessageActivity(int(MessageActivityEnum::onActionsMessage), editedMessage());
    else if (step == QLatin1String("image"))
        cubit.attachImage(std::nullopt);
    else if (step.startsWith(QLatin1String("image:")))
        cubit.attachImage(step.mid(6));
    else if (step == QLatin1String("products"))
        cubit.attachProducts(twoProducts());
    else if (step == QLatin1String("orders"))
        cubit.attachOrders(oneOrder());
    else if (step == QLatin1String("vouchers"))
        cubit.attachVouchers(oneVoucher());
    else if (step.startsWith(QLatin1String("max:")))
        cubit.updateMaxCharacterInput(step.endsWith(QLatin1Char('1')));
    else if (step == QLatin1String("reset"))
        cubit.reset();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class ComposerActivityTest : public QObject {
    Q_OBJECT

private slots:
    void activity_data() {
        // Each row below must stream its values in this column order and with these exact types.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("image");
        // Staged products, orders and vouchers.
        QTest::addColumn<QList<int>>("staged");
        QTest::addColumn<bool>("isMaxCharacter");
        QTest::addColumn<bool>("stamped");

        const QList<int> none{0, 0, 0};
        QTest::newRow("edit") << QStringList{"edit"} << "onEditMessage" << true << "idle"
                              << "" << none << false << true;
        QTest::newRow("action menu, from QML")
            << QStringList{"actions"} << "onActionsMessage" << true << "idle"
            << "" << none << false << true;
        // The image takes the place of the two products, so the staged counts fall back to zero.
        QTest::newRow("image") << QStringList{"products", "image:https://x/1.jpg"} << "idle"
                               << false << "image"
                               << "https://x/1.jpg" << none << false << true;
        QTest::newRow("no image URL is a reset")
            << QStringList{"products", "image"} << "idle" << false << "idle"
            << "" << none << false << false;
        QTest::newRow("an empty image URL is a reset")
            << QStringList{"edit", "image:"} << "idle" << false << "idle"
            << "" << none << false << false;
        QTest::newRow("orders replace products")
            << QStringList{"products", "orders"} << "idle" << false << "order"
            << "" << QList<int>{0, 1, 0} << false << true;
        QTest::newRow("staging ends an edit")
            << QStringList{"edit", "vouchers"} << "idle" << false << "voucher"
            << "" << QList<int>{0, 0, 1} << false << true;
        // The length flag raised first is expected to be gone as well: staging and editing do not
        // carry it over, unlike the two rows below, where it is set last.
        QTest::newRow("an edit drops what was staged")
            << QStringList{"max:1", "products", "edit"} << "onEditMessage" << true << "idle"
            << "" << none << false << true;
        QTest::newRow("the length flag keeps an edit")
            << QStringList{"edit", "max:1"} << "onEditMessage" << true << "idle"
            << "" << none << true << true;
        QTest::newRow("the length flag keeps staged products")
            << QStringList{"products", "max:1", "max:0"} << "idle" << false << "product"
            << "" << QList<int>{2, 0, 0} << false << true;
    }

    // Qt Test runs this once for each row of activity_data(), and each QFETCH name must match a
    // column there.
    void activity() {
        QFETCH(QStringList, steps);
        QFETCH(QString, activity);
        QFETCH(bool, message);
        QFETCH(QString, attachment);
        QFETCH(QString, image);
        QFETCH(QList<int>, staged);
        QFETCH(bool, isMaxCharacter);
        QFETCH(bool, stamped);
        MessageActivityCubit cubit;
        for (const QString& step : steps)
            apply(cubit, step);

        const MessageActivityState& state = cubit.state();
        QCOMPARE(enumName(state.activity), activity);
        QCOMPARE(state.message.has_value(), message);
        // The check above has already returned on a mismatch, so the optional holds a value when
        // it is read here.
        if (message)
            QCOMPARE(*state.message, editedMessage());
        QCOMPARE(enumName(state.attachment), attachment);
        // A missing image and an empty one look the same here; the comparison with a default state
        // at the end separates them for the unstamped rows.
        QCOMPARE(state.image.value_or(QString()), image);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{int(state.products.size()), int(state.orders.size()),
                             int(state.vouchers.size())}),
                 staged);
        // An attached image does not count as attached here: its row has zero staged items, so the
        // text box stays enabled.
        QCOMPARE(state.isAttached(), staged != QList<int>({0, 0, 0}));
        QCOMPARE(state.textBoxEnable(), !state.isAttached());
        QCOMPARE(state.isMaxCharacter, isMaxCharacter);
        QCOMPARE(state.time.has_value(), stamped);
        if (!stamped)
            QCOMPARE(state, MessageActivityState{});
    }

    // The resting state is published once; staging the same again is still seen.
    void everyChangeIsSeen() {
        MessageActivityCubit cubit;
        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        cubit.reset();
        QCOMPARE(published.size(), 0);
        cubit.attachOrders(oneOrder());
        cubit.attachOrders(oneOrder());
        // Equal orders staged twice still give two signals.
        QCOMPARE(published.size(), 2);
        cubit.reset();
        cubit.reset();
        // Only the first of the two resets publishes, so 2 becomes 3.
        QCOMPARE(published.size(), 3);
        QVERIFY(cubit.state().textBoxEnable());
    }

    void oneMenuAtATime() {
        MenuAttachmentCubit menus;
        QSignalSpy published(&menus, &CubitBase::stateChanged);
        menus.showMenu(MenuAttachmentMessageEnum::sticker);
        menus.showMenu(int(MenuAttachmentMessageEnum::sticker));
        QCOMPARE(published.size(), 1);
        menus.showMenu(int(MenuAttachmentMessageEnum::shortcut));
        QCOMPARE(menus.state().menu, MenuAttachmentMessageEnum::shortcut);
        // An int that matches no menu leaves the open one in place.
        menus.showMenu(99);
        QCOMPARE(menus.state().menu, MenuAttachmentMessageEnum::shortcut);
        menus.closeMenu();
        QCOMPARE(menus.state(), MenuAttachmentState{});
        // Sticker, shortcut and close make three; the repeated sticker and the 99 added none.
        QCOMPARE(published.size(), 3);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
PELNARI_TEST(ComposerActivityTest)
#include "test_composer_activity.moc"
