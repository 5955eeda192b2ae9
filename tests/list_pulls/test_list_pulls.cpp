#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"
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
    GroupTable
};

// Desktop agent-and-group entry, phone group entry of the management menus.
constexpr int agentGroupEntry = 0;
constexpr int phoneGroupEntry = 2;

int listCount(const HomeTree& tree, const QString& list) {
    QObject* found = tree.find(list);
    return found ? found->property("count").toInt() : -1;
}

// The frame with the list open and its first page shown; false when it did not get there.
bool open(Place place, HomeWorld& world, std::optional<HomeTree>& tree) {
    const bool phone = place == Place::PhoneGroupDetail || place == Place::PhoneGroups;
    if (place == Place::BindingDialog)
        world.keepStoresToBind();
    tree.emplace(HomeTree::load(phone ? 500 : 1280, phone ? 800 : 720));
    switch (place) {
    case Place::ReauthorisationDialog:
        return QTest::qWaitFor([&] { return tree->shown(u"storeWillExpireButton"_s); }) &&
               tree->click(u"storeWillExpireButton"_s) && QTest::qWaitFor([&] {
                   return tree->shown(u"reauthorizationStore2"_s) &&
                          !tree->shown(u"reauthorizationLoading"_s);
               });
    case Place::BindingDialog:
        // The frame offers the binding by itself at start.
        return QTest::qWaitFor([&] { return tree->shown(u"ttsBindingRow1"_s); });
    case Place::GroupTable:
        return tree->openModule(agentGroupEntry, phoneGroupEntry, u"agentListScreen"_s) &&
               tree->click(u"agentGroupTabGroup"_s) &&
               QTest::qWaitFor([&] { return listCount(*tree, u"groupTableList"_s) > 0; });
    case Place::PhoneGroups:
    case Place::PhoneGroupDetail:
        if (!tree->openModule(agentGroupEntry, phoneGroupEntry, u"groupMobileScreen"_s) ||
            !QTest::qWaitFor([&] { return listCount(*tree, u"groupCardList"_s) > 0; }))
            return false;
        if (place == Place::PhoneGroups)
            return true;
        return tree->clickAt(
                   tree->item(u"groupItem0"_s)->findChild<QQuickItem*>(u"groupItemName"_s)) &&
               QTest::qWaitFor([&] { return listCount(*tree, u"groupDetailCards"_s) > 0; });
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
        QTRY_VERIFY(listAtRest(view));
        const qsizetype before = asked();

        bool ringShown = false;
        QVERIFY(pullList(tree->window(), view, true, [&] {
            ringShown = ringShown || tree->shownItem(u"pullToRefreshRing"_s) != nullptr;
            tree->screenshot(u"list_pull_%1.png"_s.arg(list));
        }));
        QVERIFY(ringShown);
        QTRY_VERIFY(asked() > before);
    }
};

PELNARI_TEST(ListPullsTest)
#include "test_list_pulls.moc"
