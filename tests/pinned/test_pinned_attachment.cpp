/*
 * Checks how a cubit loads and refreshes the product and order pinned to a buyer, using a fake
 * backend whose world the tests can edit. Each test makes its own fixture and cubit, prepares pins
 * or a failing answer, awaits the cubit's task and compares the resulting state. Pins and answers
 * have to be in place before the request that should meet them. The refresh tests write pins as
 * positions in the seeded rows and turn the state back into positions, so their tables need no
 * real ids.
 */
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "feature/domain/usecases/chat/get_attachment_pinned_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString pinnedPattern = QStringLiteral("chat/session/{buyerId}/metadata");

// Seeded products and orders by position; -1 is none.
struct PinnedWorld {
    // A reference into the fixture's backend: pins written here are what it serves, and the
    // fixture must outlive this struct.
    FakeWorld& world;

    // A negative index gives a JSON null, so pin(90002, 0, -1) writes the first product's id and
    // an explicit null for the order.
    QJsonValue productId(int index) const {
        return index < 0 ? QJsonValue()
                         : world.products.rows().at(index).value(QStringLiteral("product_id"));
    }
    QJsonValue orderId(int index) const {
        return index < 0 ? QJsonValue()
                         : world.orders.rows().at(index).value(QStringLiteral("order_id"));
    }
    // What the backend pins to the buyer from now on.
    void pin(qint64 buyerId, int product, int order) {
        QJsonObject* details = world.buyerDetails.find(buyerId);
        QVERIFY(details);
        // Replaces the whole "pinned" object, so nothing of an earlier pin survives.
        details->insert(QStringLiteral("pinned"),
                        QJsonObject{{QStringLiteral("product_id"), productId(product)},
                                    {QStringLiteral("order_id"), orderId(order)}});
    }
};

// The state's pins as seed positions (-1: none, -2: a record that is not seeded).
int seedPosition(bool present, const QJsonValue& id, const QList<QJsonObject>& rows,
                 const QString& key) {
    // Presence is settled first, because the id passed for an absent record is only a fallback and
    // must not be searched for.
    if (!present)
        return -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).value(key) == id)
            return i;
    }
    // Kept apart from -1 so that an unexpected record is not mistaken for none; no table row
    // expects -2, so it fails the comparison.
    return -2;
}

// A state with the second seeded product and no order gives {1, -1}. The empty entities only let
// the ids be read when a record is absent; seedPosition then ignores them.
std::pair<int, int> pinsOf(const AttachmentPinnedState& state, const PinnedWorld& pins) {
    const ProductEntity product = state.product.value_or(ProductEntity{});
    const OrderEntity order = state.order.value_or(OrderEntity{});
    return {seedPosition(state.product.has_value(), QJsonValue(product.productId.value_or(-1)),
                         pins.world.products.rows(), QStringLiteral("product_id")),
            seedPosition(state.order.has_value(), QJsonValue(order.orderId.value_or(QString())),
                         pins.world.orders.rows(), QStringLiteral("order_id"))};
}

} // namespace

class PinnedAttachmentTest : public QObject {
    Q_OBJECT

private slots:
    // The full load against the seeded messages: the newest product or order the buyer sent.
    void loadsTheSeededPin_data() {
        QTest::addColumn<int>("conversation");
        QTest::addColumn<bool>("product");
        QTest::addColumn<bool>("order");
        // Seed rows: buyer 90004 sent a product, 90007 an order, 90002 neither.
        QTest::newRow("product") << 90004 << true << false;
        QTest::newRow("order") << 90007 << false << true;
        QTest::newRow("nothing") << 90002 << false << false;
    }

    void loadsTheSeededPin() {
        QFETCH(int, conversation);
        QFETCH(bool, product);
        QFETCH(bool, order);
        InboxActionFixture fixture;
        AttachmentPinnedCubit cubit(fixture.get<GetAttachmentPinnedUseCase>());
        QList<AttachmentPinnedState> states;
        // Connected before the load so that the loading state is caught too. Each signal stores a
        // copy, since the cubit's state moves on afterwards.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getPinnedAttachment(conversation));

        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QVERIFY(cubit.state().hasData());
        QCOMPARE(cubit.state().product.has_value(), product);
        QCOMPARE(cubit.state().order.has_value(), order);
        if (product)
            QVERIFY(cubit.state().product->productId.has_value());
        if (order)
            QVERIFY(cubit.state().order->orderId.has_value());
    }

    // A row reads: how the cubit starts and with which pins, what the backend pins next, whether
    // the refresh fails, then the expected status and pins. After a load, a changed pin is shown
    // alone, and a changed product goes before an order.
    void refresh_data() {
        QTest::addColumn<QString>("start");    // "init", "loaded" or "failed"
        QTest::addColumn<int>("startProduct"); // seed positions, -1 none
        QTest::addColumn<int>("startOrder");
        QTest::addColumn<int>("pinnedProduct"); // what the backend pins at the refresh
        QTest::addColumn<int>("pinnedOrder");
        QTest::addColumn<bool>("refreshFails");
        QTest::addColumn<QString>("status"); // the state after the refresh
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("order");

        QTest::newRow("same product, new order: the order alone")
            << "loaded" << 0 << -1 << 0 << 3 << false << "loaded" << -1 << 3;
        QTest::newRow("same product, other order: the order alone")
            << "loaded" << 0 << 2 << 0 << 3 << false << "loaded" << -1 << 3;
        // Loaded with product 0, then product 1 and order 3 are pinned: the state ends with
        // product 1 and no order.
        QTest::newRow("new product and an order: the product alone")
            << "loaded" << 0 << -1 << 1 << 3 << false << "loaded" << 1 << -1;
        QTest::newRow("product pinned where only an order was")
            << "loaded" << -1 << 2 << 0 << 2 << false << "loaded" << 0 << -1;
        QTest::newRow("same pins: nothing changes")
            << "loaded" << 0 << 2 << 0 << 2 << false << "loaded" << 0 << 2;
        QTest::newRow("nothing pinned any more")
            << "loaded" << 0 << 2 << -1 << -1 << false << "loaded" << -1 << -1;
        // A cubit that never loaded ignores the pins it finds; only the finding that nothing is
        // pinned moves it to loaded.
        QTest::newRow("init stays while something is pinned")
            << "init" << -1 << -1 << 1 << 3 << false << "idle" << -1 << -1;
        QTest::newRow("init with nothing pinned")
            << "init" << -1 << -1 << -1 << -1 << false << "loaded" << -1 << -1;
        QTest::newRow("failed shows both pins")
            << "failed" << -1 << -1 << 1 << 3 << false << "loaded" << 1 << 3;
        QTest::newRow("refresh fails")
            << "loaded" << 0 << 2 << 0 << 2 << true << "failed" << -1 << -1;
    }

    void refresh() {
        QFETCH(QString, start);
        QFETCH(int, startProduct);
        QFETCH(int, startOrder);
        QFETCH(int, pinnedProduct);
        QFETCH(int, pinnedOrder);
        QFETCH(bool, refreshFails);
        QFETCH(QString, status);
        QFETCH(int, product);
        QFETCH(int, order);

        InboxActionFixture fixture;
        PinnedWorld world{fixture.backend().world()};
        const qint64 buyerId = 90002;
        AttachmentPinnedCubit cubit(fixture.get<GetAttachmentPinnedUseCase>());
        // An "init" row skips the first load and refreshes an untouched cubit. A "failed" row has
        // its load refused, and its start pins of -1 and -1 match the empty state that leaves.
        if (start != QLatin1String("init")) {
            world.pin(buyerId, startProduct, startOrder);
            if (start == QLatin1String("failed"))
                fixture.answerNext("GET", pinnedPattern, ActionReply::refusedNoText);
            awaitTask(cubit.getPinnedAttachment(buyerId));
            QCOMPARE(pinsOf(cubit.state(), world), std::make_pair(startProduct, startOrder));
        }
        world.pin(buyerId, pinnedProduct, pinnedOrder);
        if (refreshFails)
            fixture.answerNext("GET", pinnedPattern, ActionReply::refusedWithText);
        // Recorded only from here on: the load above publishes a loading state of its own, which
        // would break the check below.
        QList<AttachmentPinnedState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.refreshPinnedAttachment(buyerId));

        // An empty list passes as well, so a refresh that publishes nothing is accepted; the end
        // state is compared separately.
        for (const AttachmentPinnedState& published : states)
            QVERIFY2(!published.loading(), "a refresh never shows loading");
        QCOMPARE(enumName(cubit.state().status), status);
        QCOMPARE(pinsOf(cubit.state(), world), std::make_pair(product, order));
        if (refreshFails)
            QCOMPARE(cubit.state().message, serverRefusalText);
    }

    // A failed load without the server's text says "failed"; the banners do not show.
    void failureWithoutText() {
        InboxActionFixture fixture;
        AttachmentPinnedCubit cubit(fixture.get<GetAttachmentPinnedUseCase>());
        // An unreadable answer carries no server text, so the message falls back to "failed"; a
        // refusal with text keeps that text, as the refresh test checks.
        fixture.answerNext("GET", pinnedPattern, ActionReply::unreadable);
        awaitTask(cubit.getPinnedAttachment(90002));
        QVERIFY(cubit.state().failed());
        QCOMPARE(cubit.state().message, QStringLiteral("failed"));
        QCOMPARE(cubit.state().productValue(), QVariant::fromValue(nullptr));
    }

    // Answers that arrive after a reset or after another buyer was loaded never show.
    void answersOfAnEarlierBuyerAreDropped_data() {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("thenReset");
        QTest::newRow("load, then reset") << false << true;
        QTest::newRow("load, then another buyer") << false << false;
        QTest::newRow("refresh, then reset") << true << true;
        QTest::newRow("refresh, then another buyer") << true << false;
    }

    // Holds one request open, moves the cubit on, then releases the old answer and checks that the
    // state did not move.
    void answersOfAnEarlierBuyerAreDropped() {
        QFETCH(bool, refresh);
        QFETCH(bool, thenReset);
        InboxActionFixture fixture;
        PinnedWorld world{fixture.backend().world()};
        // One buyer has only a product and the other only an order, so an answer shown for the
        // wrong buyer would be visible.
        world.pin(90002, 0, -1);
        world.pin(90003, -1, 1);
        AttachmentPinnedCubit cubit(fixture.get<GetAttachmentPinnedUseCase>());
        if (refresh) {
            awaitTask(cubit.getPinnedAttachment(90002));
            // Changes the pin after the load; a refresh that met the same pins would change
            // nothing and could not show whether its answer was dropped.
            world.pin(90002, 1, -1);
        }
        // Limited to one request, so only the stale one hangs and the later load of buyer 90003 is
        // answered normally.
        fixture.backend().injectFault("GET", pinnedPattern, FakeFault::hanging().limitedTo(1));
        // The task starts running when it is called and is kept rather than awaited, since its
        // answer is being held back.
        QCoro::Task<> stale =
            refresh ? cubit.refreshPinnedAttachment(90002) : cubit.getPinnedAttachment(90002);
        // Waits until the request has reached the backend, so the reset or the second load really
        // happens while it is under way.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        if (thenReset)
            cubit.reset();
        else
            awaitTask(cubit.getPinnedAttachment(90003));
        const AttachmentPinnedState before = cubit.state();

        fixture.backend().releaseHeldRequests();
        // Runs the stale task to its end before comparing; otherwise the check could pass just
        // because the late answer had not been handled yet.
        awaitTask(std::move(stale));

        QCOMPARE(cubit.state(), before);
        // Guards against comparing two empty states: after loading the other buyer there must be
        // data, after a reset none.
        QCOMPARE(cubit.state().hasData(), !thenReset);
    }
};

PELNARI_TEST(PinnedAttachmentTest)
#include "test_pinned_attachment.moc"
