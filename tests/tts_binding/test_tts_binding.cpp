#include "core/configs/qml/app_theme.h"
#include "cubits/tts_stores_issue/tts_stores_issue_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/channel/get_tts_stores_issue_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "support/appear_limit.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString listPath = u"channel/tts/list"_s;
const QString syncPath = u"channel/pelnari/integration/tts"_s;
const QString inboxPath = u"chat/session/list"_s;

UserEntity withRole(qint64 roleId) {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = roleId;
    return user;
}

// The signed-in frame whose only store problem is the TikTok Shop stores to bind (two are
// seeded: Batik Nusantara Live, integrated and bound to back-office store 9003, and Skincare
// Glowing, neither).
struct BindingPage {
    HomeWorld world;
    std::optional<HomeTree> tree;
    TtsStoresIssueCubit* stores = nullptr;

    explicit BindingPage(qint64 role = 1)
        : world(withRole(role))
        , role(role) {
        world.keepStoresToBind();
        for (const qint64 id : {qint64(503), qint64(603), qint64(802)})
            world.backend.world().stores.find(id)->insert(u"is_expired"_s, false);
    }
    FakeWorld& seed() { return world.backend.world(); }
    // The frame with its stores to bind read; the dialog it offers at start is closed again.
    bool load(int width = 1280) {
        tree.emplace(HomeTree::load(width));
        if (!QTest::qWaitFor(
                [&] {
                    stores = tree->find<TtsStoresIssueCubit>(u"ttsStoresIssueHolder"_s);
                    return stores && !stores->state().refreshing && stores->state().page == 1;
                },
                appearLimitMs))
            return false;
        return stores->state().count() == 0 || role > 3 || tree->closeStartBinding();
    }
    qint64 role;
    // The header button's opener, as the button and the store-actions menu call it.
    void openBinding() {
        QMetaObject::invokeMethod(tree->item(u"reauthorizationStoreButton"_s), "openBinding");
    }
    bool bindingShown() const {
        QObject* found = tree->find(u"dialogTtsStoresIssue"_s);
        return found && found->property("opened").toBool();
    }
};

// Where the binding dialog stands in its overlay: a card 75 % of the window high along the
// bottom of a phone, 16 units in from every edge; a centred dialog on wider windows.
void checkPlace(QObject* dialog, bool phone) {
    auto* overlay = dialog->property("parent").value<QQuickItem*>();
    QVERIFY(overlay);
    const qreal edge = dialog->property("edge").toReal();
    const qreal x = dialog->property("x").toReal();
    const qreal y = dialog->property("y").toReal();
    const qreal width = dialog->property("width").toReal();
    const qreal height = dialog->property("height").toReal();
    QCOMPARE(x + width / 2, overlay->width() / 2);
    if (phone) {
        QCOMPARE(width, overlay->width() - 2 * edge);
        QCOMPARE(height, overlay->height() * 0.75);
        QCOMPARE(y + height, overlay->height() - edge);
    } else {
        QCOMPARE(y + height / 2, overlay->height() / 2);
    }
}

// The text of the shared tool tip while it is shown, or "".
QString shownToolTip(const QmlTree& tree) {
    auto* tip = tree.engine->property("_q_QQuickToolTip").value<QObject*>();
    return tip && tip->property("visible").toBool() ? tip->property("text").toString() : QString();
}

} // namespace

class TtsBindingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // Only a known user of role 1 to 3 may bind: no user, or an agent, gets nothing.
    void roleGate_data() {
        QTest::addColumn<std::optional<qint64>>("role");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("super admin") << std::optional<qint64>(1) << true;
        QTest::newRow("admin") << std::optional<qint64>(3) << true;
        QTest::newRow("agent") << std::optional<qint64>(4) << false;
        QTest::newRow("no user") << std::optional<qint64>() << false;
    }
    void roleGate() {
        QFETCH(std::optional<qint64>, role);
        QFETCH(bool, allowed);
        HomeWorld world;
        AccountHelper account;
        if (role)
            account.setUser(withRole(*role));
        TtsStoresIssueCubit stores(di().get<GetTtsStoresIssueUseCase>(), account);
        QCOMPARE(stores.canBind(), allowed);
    }

    // Both frames offer the binding by themselves once the stores are read, once per sign-in:
    // a frame made again for another width does not offer it again.
    void offeredAtStart_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 420;
    }
    void offeredAtStart() {
        QFETCH(int, width);
        BindingPage page;
        page.tree.emplace(HomeTree::load(width));
        QTRY_VERIFY(page.bindingShown());
        QTRY_VERIFY(page.tree->shown(u"ttsBindingRow1"_s));
        checkPlace(page.tree->find(u"dialogTtsStoresIssue"_s), width < 600);
        page.tree->screenshot(u"tts_binding_at_start_%1.png"_s.arg(width));
        QVERIFY(page.tree->closeStartBinding());
        const qsizetype asked = page.world.backend.requestsTo(listPath).size();
        page.tree->window()->resize(width < 600 ? 1280 : 420, 720);
        QTRY_VERIFY(page.tree->item(u"reauthorizationStoreButton"_s));
        QTRY_VERIFY(page.tree->shown(u"reauthorizationStoreButton"_s));
        QVERIFY(page.tree->closed(u"dialogTtsStoresIssue"_s));
        QCOMPARE(page.world.backend.requestsTo(listPath).size(), asked);
    }

    // From the header: an agent's opener opens nothing; an admin's lists the stores with
    // their marks, and Sync sends the back-office ids, reloads the list, starts the inbox
    // again and closes with a toast.
    void syncFromHeader_data() {
        QTest::addColumn<qint64>("role");
        QTest::addColumn<int>("width");
        QTest::newRow("agent") << qint64(4) << 1280;
        QTest::newRow("agent, phone") << qint64(4) << 420;
        QTest::newRow("account admin") << qint64(2) << 1280;
        QTest::newRow("account admin, phone") << qint64(2) << 420;
    }
    void syncFromHeader() {
        QFETCH(qint64, role);
        QFETCH(int, width);
        const bool phone = width < 600;
        BindingPage page(role);
        QVERIFY(page.load(width));
        if (role == 4) {
            QVERIFY(!page.tree->shown(u"storeNeedActionButton"_s));
            page.openBinding();
            QVERIFY(page.tree->closed(u"dialogTtsStoresIssue"_s));
            return;
        }
        QTRY_VERIFY(page.tree->shown(u"storeNeedActionButton"_s));
        QVERIFY(page.tree->click(u"storeNeedActionButton"_s));
        QTRY_VERIFY(page.bindingShown());
        QTRY_VERIFY(page.tree->shown(u"ttsBindingRow1"_s));
        checkPlace(page.tree->find(u"dialogTtsStoresIssue"_s), phone);
        QQuickItem* first = page.tree->item(u"ttsBindingRow0"_s);
        QQuickItem* second = page.tree->item(u"ttsBindingRow1"_s);
        const auto part = [](QQuickItem* row, const QString& name) {
            return row->findChild<QQuickItem*>(name);
        };
        QCOMPARE(part(first, u"ttsBindingStore"_s)->property("text"), u"Batik Nusantara Live"_s);
        QCOMPARE(part(first, u"ttsBindingTokopedia"_s)->property("text"),
                 u"Gudang Batik Nusantara Live"_s);
        QVERIFY(!part(first, u"ttsBindingNotIntegrated"_s)->isVisible());
        QCOMPARE(part(second, u"ttsBindingTokopedia"_s)->property("text"), u"-"_s);
        QVERIFY(part(second, u"ttsBindingNotIntegrated"_s)->isVisible());
        // Phones write smaller; there a tap on a name shows it whole.
        const qreal titleSize =
            page.tree->item(u"ttsBindingHeader"_s)->property("fontSize").toReal();
        QCOMPARE(part(first, u"ttsBindingStore"_s)->property("fontSize").toReal() / titleSize,
                 (phone ? 10.0 : 12.0) / 14.0);
        if (phone) {
            QVERIFY(page.tree->clickAt(part(first, u"ttsBindingTokopedia"_s)));
            QTRY_COMPARE(shownToolTip(*page.tree), u"Gudang Batik Nusantara Live"_s);
            QVERIFY(page.tree->clickAt(part(second, u"ttsBindingNotIntegrated"_s)));
            QTRY_COMPARE(shownToolTip(*page.tree), u"Belum Terintegrasi"_s);
        }
        const QString shot = phone ? u"tts_binding_dialog_phone"_s : u"tts_binding_dialog"_s;
        page.tree->screenshot(shot + u".png"_s);
        AppTheme::instance().setDark(true);
        page.tree->screenshot(shot + u"_dark.png"_s);
        AppTheme::instance().setDark(false);

        const qsizetype listed = page.world.backend.requestsTo(listPath).size();
        const qsizetype inbox = page.world.backend.requestsTo(inboxPath).size();
        QVERIFY(page.tree->click(u"ttsBindingSync"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Berhasil sync toko"_s);
        QTRY_VERIFY(page.tree->closed(u"dialogTtsStoresIssue"_s));
        QCOMPARE(page.world.backend.requestsTo(syncPath).last().bodyJson().object(),
                 (QJsonObject{{u"store_ids"_s, QJsonArray{9003, 9003}}}));
        QTRY_VERIFY(page.world.backend.requestsTo(listPath).size() > listed);
        QTRY_VERIFY(page.world.backend.requestsTo(inboxPath).size() > inbox);
    }

    // Pulling the list down past its top reads it again from page 1.
    void pullToRefresh() {
        BindingPage page;
        QVERIFY(page.load());
        page.openBinding();
        QTRY_VERIFY(page.bindingShown());
        QTRY_VERIFY(page.tree->shown(u"ttsBindingRow1"_s));
        const qsizetype listed = page.world.backend.requestsTo(listPath).size();
        QQuickItem* rows = page.tree->item(u"ttsBindingRows"_s);
        QPoint at = rows->mapToScene(QPointF(rows->width() / 2, 10)).toPoint();
        QTest::mousePress(page.tree->window(), Qt::LeftButton, {}, at);
        for (int step = 0; step < 12; ++step) {
            at.ry() += 15;
            QTest::mouseMove(page.tree->window(), at);
        }
        QTest::mouseRelease(page.tree->window(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(page.world.backend.requestsTo(listPath).size(), listed + 1);
        QCOMPARE(page.world.backend.requestsTo(listPath).last().query.contains("page=1"), true);
        QTRY_VERIFY(!page.stores->state().refreshing);
        QCOMPARE(page.stores->state().count(), 2);
    }

    // Integrated stores come first, then the bound shops; an id named twice goes twice.
    void syncIds_data() {
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<bool>("secondBoundToFirst");
        QTest::newRow("own, bound, bound") << QList<qint64>{11, 21, 22} << false;
        QTest::newRow("one store named twice") << QList<qint64>{11, 21, 21} << true;
    }
    void syncIds() {
        QFETCH(QList<qint64>, expected);
        QFETCH(bool, secondBoundToFirst);
        const auto bound = [](qint64 id) {
            StoreConnectedEntity shop;
            shop.omniStoreId = id;
            return shop;
        };
        StoreTtsIssueEntity integrated;
        integrated.omniStoreId = 11;
        integrated.isIntegratedChat = true;
        integrated.connectedStore = bound(21);
        StoreTtsIssueEntity other;
        other.omniStoreId = 12;
        other.isIntegratedChat = false;
        other.connectedStore = bound(secondBoundToFirst ? 21 : 22);
        TtsStoresIssueState state;
        state.stores = QList<StoreTtsIssueEntity>{integrated, other};
        QCOMPARE(state.syncIds(), expected);
    }

    // Stores without any back-office id give nothing to sync: Sync stays off and sends
    // nothing.
    void noIdsNoSync() {
        BindingPage page;
        QJsonObject* live = page.seed().stores.find(801);
        live->insert(u"connected_store"_s, QJsonValue::Null);
        live->insert(u"is_integrated_chat"_s, false);
        QVERIFY(page.load());
        page.openBinding();
        QTRY_VERIFY(page.bindingShown());
        QTRY_VERIFY(page.tree->shown(u"ttsBindingRow1"_s));
        QVERIFY(!page.stores->state().syncable());
        QCOMPARE(page.tree->item(u"ttsBindingSync"_s)->property("isEnabled"), false);
        QVERIFY(page.tree->click(u"ttsBindingSync"_s));
        QVERIFY(page.world.backend.requestsTo(syncPath).isEmpty());
        QVERIFY(page.bindingShown());
    }

    // A refused sync reloads the list before it shows the backend's text and stays open; a
    // failed reload ends its spinner.
    void failures() {
        BindingPage page;
        QVERIFY(page.load());
        page.openBinding();
        QTRY_VERIFY(page.bindingShown());
        page.world.backend.injectFault(
            "POST", syncPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Omnichannel tidak tersedia"})")
                .limitedTo(1));
        page.world.backend.injectFault("GET", listPath,
                                       FakeFault::withStatus(500, R"({"status":500})"));
        const qsizetype listed = page.world.backend.requestsTo(listPath).size();
        QTRY_VERIFY(page.tree->shown(u"ttsBindingSync"_s));
        QVERIFY(page.tree->click(u"ttsBindingSync"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Omnichannel tidak tersedia"_s);
        QVERIFY(page.bindingShown());
        QTRY_VERIFY(page.world.backend.requestsTo(listPath).size() > listed);
        QTRY_VERIFY(!page.stores->state().refreshing);
        QTRY_VERIFY(!page.tree->shown(u"ttsBindingLoading"_s));
        QCOMPARE(page.stores->state().count(), 2);
        QTRY_COMPARE(page.tree->item(u"ttsBindingSync"_s)->property("isEnabled"), true);
    }
};

PELNARI_TEST(TtsBindingTest)
#include "test_tts_binding.moc"
