#include "core/configs/qml/app_theme.h"
#include "cubits/buyers/buyers_cubit.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Seeded conversations: the first waits for an admin, the second does not.
constexpr qint64 adminBuyer = 90003;
constexpr qint64 plainBuyer = 90002;

// The signed-in frame at desktop width with the inbox's first page listed.
struct MarksPage {
    HomeWorld world;
    HomeTree tree = HomeTree::load(1280);
    BuyersCubit* buyers = tree.find<BuyersCubit>("buyersHolder");

    MarksPage() { QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() >= 25, 10000); }

    // The shown row of that buyer, or null.
    QQuickItem* row(qint64 buyerId) const {
        const auto& rows = buyers->rows().items();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].buyerId == buyerId)
                return tree.shownItem(u"buyerItem%1"_s.arg(i));
        return nullptr;
    }
    static QQuickItem* inside(QQuickItem* parent, const QString& name) {
        return parent ? parent->findChild<QQuickItem*>(name) : nullptr;
    }
    bool open(qint64 buyerId) const {
        return QTest::qWaitFor([&] { return row(buyerId) != nullptr; }, appearLimitMs) &&
               tree.clickAt(row(buyerId));
    }
};

} // namespace

// The admin-intervention marks of a conversation and the row's actions entry, in the
// signed-in frame against the fake backend.
class NeedAdminMarksTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { AppTheme::instance().setDark(false); }

    // Opening a conversation reads it, so its row shows the status it has without unread
    // messages: the warning for one that waits for an admin; the header shows the chip.
    void adminMarks_data() {
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<bool>("marked");
        QTest::newRow("waits for an admin") << adminBuyer << true;
        QTest::newRow("does not") << plainBuyer << false;
    }
    void adminMarks() {
        QFETCH(qint64, buyerId);
        QFETCH(bool, marked);
        MarksPage page;
        QVERIFY(page.open(buyerId));
        QTRY_VERIFY(page.tree.shown("headerBuyerName"));
        QTRY_VERIFY_WITH_TIMEOUT(HomeTree::shownUp(MarksPage::inside(
                                     page.row(buyerId), u"buyerBadgeWarning"_s)) == marked,
                                 10000);
        QCOMPARE(page.tree.shown("headerNeedAdmin"), marked);
        QVERIFY(!page.tree.shown("headerPhoneNeedAdmin"));
        if (!marked)
            return;
        QCOMPARE(MarksPage::inside(page.tree.item("headerNeedAdmin"), u"warningStatusClipText"_s)
                     ->property("text")
                     .toString(),
                 u"Butuh interverensi Admin"_s);
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            page.tree.screenshot(dark ? u"row_header_warning_clip_dark.png"_s
                                      : u"row_header_warning_clip_light.png"_s);
        }
    }

    // The row's actions button shows under the pointer and opens the conversation's menu.
    void hoverActionsOpenTheMenu() {
        MarksPage page;
        QTRY_VERIFY(page.row(plainBuyer));
        QQuickItem* row = page.row(plainBuyer);
        QQuickItem* button = MarksPage::inside(row, u"actionsBuyerButtonFace"_s);
        QQuickItem* dots = MarksPage::inside(row, u"actionsBuyerButtonDots"_s);
        QVERIFY(button && dots);
        QVERIFY(!HomeTree::shownUp(dots));
        // The pointer comes from outside the row, as a hand moves it.
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseMove(page.tree.window(), QPoint(1, 1));
        QTest::mouseMove(page.tree.window(), centre.toPoint());
        QTRY_VERIFY(HomeTree::shownUp(dots));
        QVERIFY(page.tree.clickAt(button));
        QObject* menu = row->findChild<QObject*>(u"actionsBuyerMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
    }
};

PELNARI_TEST(NeedAdminMarksTest)
#include "test_need_admin_marks.moc"
