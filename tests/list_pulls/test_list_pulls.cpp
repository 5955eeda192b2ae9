#include "cubits/buyers/buyers_cubit.h"
#include "home_tree.h"
#include "home_world.h"
#include "phone_tree.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/list_pull.h"

#include <QRegularExpression>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the pulled list lives in the signed-in frame.
enum class Place {
    ReauthorisationDialog,
    BindingDialog,
    PhoneGroupDetail,
    PhoneGroups,
    GroupTable,
    TagsDialog,
    SyncAllDialog,
    PhoneBackOffice
};

// Desktop agent-and-group entry, phone group and channel entries of the management menus.
constexpr int agentGroupEntry = 0;
constexpr int phoneGroupEntry = 2;
constexpr int desktopChannelEntry = 1;
constexpr int phoneChannelEntry = 3;
// A seeded conversation of the first inbox page.
constexpr qint64 taggedBuyer = 90002;

int listCount(const HomeTree& tree, const QString& list) {
    QObject* found = tree.find(list);
    return found ? found->property("count").toInt() : -1;
}

// The frame, its dialogs and their first pages are made and read over HTTP, and a pulled list
// springs back on an animation: slow on a busy machine, so every step waits with the suite's
// limit for something to appear (the time only counts when it never comes).
template <typename Condition>
bool eventually(Condition condition) {
    return QTest::qWaitFor(condition, appearLimitMs);
}

// Clicks the named item once it is shown: a frame just made draws its buttons in its own time.
bool clickWhenShown(const HomeTree& tree, const QString& name) {
    return eventually([&] { return tree.shown(name); }) && tree.click(name);
}

bool popupOpened(const HomeTree& tree, const QString& name) {
    QObject* found = tree.find(name);
    return found && found->property("opened").toBool();
}

// The conversation's row menu, then its tag entry. On a busy machine a click on the menu
// button can land while the row still settles and be lost: it is clicked again then.
bool openTags(const HomeTree& tree) {
    BuyersCubit* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
    if (!buyers || !eventually([&] { return buyers->rows().indexOfKey(taggedBuyer) >= 0; }))
        return false;
    // The row is drawn after the model holds it.
    QQuickItem* button = waitForFound([&] {
        return tree.item(u"actionsBuyerButton%1"_s.arg(buyers->rows().indexOfKey(taggedBuyer)));
    });
    const auto menu = [button] { return button->findChild<QObject*>(u"actionsBuyerMenu"_s); };
    for (int attempt = 0; button && attempt < 3; ++attempt) {
        if (!tree.clickAt(button))
            return false;
        if (QTest::qWaitFor([&] { return menu() && menu()->property("opened").toBool(); },
                            attempt < 2 ? 10000 : appearLimitMs))
            return tree.clickAt(menu()->findChild<QQuickItem*>(u"actionTag"_s)) && eventually([&] {
                       return popupOpened(tree, u"tagsDialog"_s) &&
                              listCount(tree, u"tagsList"_s) > 0;
                   });
    }
    return false;
}

// The frame with the list open and its first page shown; false when it did not get there.
bool open(Place place, HomeWorld& world, std::optional<HomeTree>& tree) {
    const bool phone = place == Place::PhoneGroupDetail || place == Place::PhoneGroups ||
                       place == Place::PhoneBackOffice;
    if (place == Place::BindingDialog)
        world.keepStoresToBind();
    // The back office is a page of its own on the root navigator.
    if (place == Place::PhoneBackOffice)
        tree.emplace(PhoneTree::load(500, 800));
    else
        tree.emplace(HomeTree::load(phone ? 500 : 1280, phone ? 800 : 720));
    switch (place) {
    case Place::ReauthorisationDialog:
        return clickWhenShown(*tree, u"storeWillExpireButton"_s) && eventually([&] {
                   return tree->shown(u"reauthorizationStore2"_s) &&
                          !tree->shown(u"reauthorizationLoading"_s);
               });
    case Place::BindingDialog:
        // The frame offers the binding by itself at start.
        return eventually([&] { return tree->shown(u"ttsBindingRow1"_s); });
    case Place::GroupTable:
        return tree->openModule(agentGroupEntry, phoneGroupEntry, u"agentListScreen"_s) &&
               clickWhenShown(*tree, u"agentGroupTabGroup"_s) &&
               eventually([&] { return listCount(*tree, u"groupTableList"_s) > 0; });
    case Place::PhoneGroups:
    case Place::PhoneGroupDetail:
        if (!tree->openModule(agentGroupEntry, phoneGroupEntry, u"groupMobileScreen"_s) ||
            !eventually([&] { return listCount(*tree, u"groupCardList"_s) > 0; }))
            return false;
        if (place == Place::PhoneGroups)
            return true;
        // The first card is drawn after the list holds it.
        return tree->clickAt(waitForFound([&] {
            QQuickItem* card = tree->item(u"groupItem0"_s);
            return card ? card->findChild<QQuickItem*>(u"groupItemName"_s) : nullptr;
        })) && eventually([&] { return listCount(*tree, u"groupDetailCards"_s) > 0; });
    case Place::TagsDialog:
        return openTags(*tree);
    case Place::SyncAllDialog:
        return clickWhenShown(*tree, u"actionsChatButton"_s) &&
               clickWhenShown(*tree, u"actionsSyncAll"_s) && eventually([&] {
                   return popupOpened(*tree, u"syncGlobalDialog"_s) &&
                          tree->shown(u"syncGlobalStore0"_s) &&
                          !tree->shown(u"syncGlobalLoading"_s);
               });
    case Place::PhoneBackOffice:
        // Tokopedia's Add New on the channel page opens its back office.
        return tree->openModule(desktopChannelEntry, phoneChannelEntry, u"channelMobileItem0"_s) &&
               tree->clickAt(tree->item(u"channelMobileItem0"_s)
                                 ->findChild<QQuickItem*>(u"channelMobileItemAdd"_s)) &&
               eventually([&] { return listCount(*tree, u"omnichannelMobileList"_s) > 0; });
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Place)

// Lists of the signed-in frame pulled down past their top with the mouse, as a finger pulls.
class ListPullsTest : public QObject {
    Q_OBJECT

private slots:
    // The kit's ring shows while the list is held out, and letting go reads it again from the
    // start.
    void pullShowsTheRingAndReloads_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<qint64>("role");
        QTest::addColumn<QString>("list");
        // The request that reads the list again, and a pattern its query matches.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        // An agent gets the expiring stores without the binding dialog the frame offers admins.
        QTest::newRow("re-authorisation dialog")
            << Place::ReauthorisationDialog << qint64(4) << u"reauthorizationStores"_s
            << u"channel/list/store/issue"_s << QString();
        QTest::newRow("binding dialog") << Place::BindingDialog << qint64(1) << u"ttsBindingRows"_s
                                        << u"channel/tts/list"_s << u"(^|&)page=1(&|$)"_s;
        QTest::newRow("phone group detail")
            << Place::PhoneGroupDetail << qint64(1) << u"groupDetailCards"_s << u"user/list"_s
            << u"(^|&)group_id=\\d"_s;
        QTest::newRow("phone record list") << Place::PhoneGroups << qint64(1) << u"groupCardList"_s
                                           << u"groups"_s << u"(^|&)page=1(&|$)"_s;
        QTest::newRow("selectable table") << Place::GroupTable << qint64(1) << u"groupTableList"_s
                                          << u"groups"_s << u"(^|&)page=1(&|$)"_s;
        QTest::newRow("tags dialog") << Place::TagsDialog << qint64(1) << u"tagsList"_s
                                     << u"chat/tags"_s << u"(^|&)page=1(&|$)"_s;
        QTest::newRow("sync-all dialog")
            << Place::SyncAllDialog << qint64(1) << u"syncGlobalStores"_s << u"channel/user/mp"_s
            << u"(^|&)page=1&(.*&)?status=issue(&|$)"_s;
        QTest::newRow("phone back office")
            << Place::PhoneBackOffice << qint64(1) << u"omnichannelMobileList"_s
            << u"channel/pelnari"_s << u"^channel_id=128$"_s;
    }
    void pullShowsTheRingAndReloads() {
        QFETCH(Place, place);
        QFETCH(qint64, role);
        QFETCH(QString, list);
        QFETCH(QString, path);
        QFETCH(QString, query);
        const QRegularExpression pattern(query);
        UserEntity user = HomeWorld::seedUser();
        user.roleId = role;
        HomeWorld world(user);
        std::optional<HomeTree> tree;
        QVERIFY(open(place, world, tree));
        const auto asked = [&] {
            qsizetype count = 0;
            for (const RecordedRequest& request : world.backend.requestsTo(path))
                count += pattern.match(QString::fromUtf8(request.query)).hasMatch();
            return count;
        };
        QQuickItem* view = tree->shownItem(list);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(listAtRest(view), appearLimitMs);
        const qsizetype before = asked();

        bool ringShown = false;
        QVERIFY(pullList(tree->window(), view, true, [&] {
            ringShown = ringShown || tree->shownItem(u"pullToRefreshRing"_s) != nullptr;
            tree->screenshot(u"list_pull_%1.png"_s.arg(list));
        }));
        QVERIFY(ringShown);
        QTRY_VERIFY_WITH_TIMEOUT(asked() > before, appearLimitMs);
    }

    // The sync-all list stays within reach under its loading cover while page 1 is read
    // again; a pull there turns the ring but asks nothing more.
    void pullWhileReadingAsksNothing() {
        const QString storesPath = u"channel/user/mp"_s;
        HomeWorld world;
        std::optional<HomeTree> tree;
        QVERIFY(open(Place::SyncAllDialog, world, tree));
        QQuickItem* view = tree->shownItem(u"syncGlobalStores"_s);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(listAtRest(view), appearLimitMs);
        const qsizetype before = world.backend.requestsTo(storesPath).size();
        FakeFault hanging;
        hanging.held = true;
        world.backend.injectFault("GET", storesPath, hanging);
        QVERIFY(pullList(tree->window(), view, true));
        QTRY_COMPARE_WITH_TIMEOUT(world.backend.heldRequestCount(), 1, appearLimitMs);
        QVERIFY(tree->shown(u"syncGlobalLoading"_s));

        QTRY_VERIFY_WITH_TIMEOUT(listAtRest(view), appearLimitMs);
        bool ringShown = false;
        QVERIFY(pullList(tree->window(), view, true, [&] {
            ringShown = ringShown || tree->shownItem(u"pullToRefreshRing"_s) != nullptr;
        }));
        QVERIFY(ringShown);
        // A later request marks the moment: a second read would have been sent before it.
        BuyersCubit* buyers = tree->find<BuyersCubit>(u"buyersHolder"_s);
        const qsizetype lists = world.backend.requestsTo(u"chat/session/list"_s).size();
        buyers->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(world.backend.requestsTo(u"chat/session/list"_s).size() > lists,
                                 appearLimitMs);
        QCOMPARE(world.backend.requestsTo(storesPath).size(), before + 1);

        world.backend.clearFaults();
        world.backend.releaseHeldRequests();
        QTRY_VERIFY_WITH_TIMEOUT(!tree->shown(u"syncGlobalLoading"_s) &&
                                     tree->shown(u"syncGlobalStore0"_s),
                                 appearLimitMs);
    }
};

PELNARI_TEST(ListPullsTest)
#include "test_list_pulls.moc"
