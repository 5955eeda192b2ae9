/*
 * Checks that a keyed list model gets from one list to another with correct and few signals. A
 * typical test sets a first list, attaches a mirror that follows the model through its signals,
 * sets the next list, then compares the mirror's rows and its counts of removes, moves, inserts,
 * changes and layout changes. Tables cover short and long lists, and a random walk covers repeated
 * keys. The mirror must come after the first list, or the signals of that step would be counted
 * too.
 */
#include "core/abstract/keyed_list_model.h"
#include "model_signal_mirror.h"
#include "support/test_registry.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

struct Row {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
public:
    int id = 0;
    QString text;
    // Equality includes the text while the key is the id alone, so going from 2b to 2x is one row
    // that changed, not a remove and an insert.
    bool operator==(const Row&) const = default;
};

using Rows = QList<Row>;
using Model = KeyedListModel<Row, int>;

Rows rows(const QString& list) {
    // "1a 2b 3c": id 1 with text "a", ...
    Rows out;
    // The last character is the text and all before it the id, so "12c" gives id 12 with text "c".
    // Skipping empty parts makes an empty string an empty list.
    for (const QString& item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(Row{item.left(item.size() - 1).toInt(), item.right(1)});
    return out;
}

// Rows 1..n with text "a", in order.
Rows numbered(int count) {
    Rows out;
    for (int id = 1; id <= count; ++id)
        out.append(Row{id, QStringLiteral("a")});
    return out;
}

int idOf(const Row& row) {
    return row.id;
}

// A model with its list already set, under the model tester, with a mirror of its signals.
struct Watched {
    // The tester is attached while the model is still empty and so checks the first setItems too;
    // the mirror is made afterwards and starts from the finished list with its counts at zero.
    explicit Watched(const Rows& start)
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest) {
        model.setItems(start);
        mirror =
            std::make_unique<ModelSignalMirror<Row>>(&model, model.roleNames().key("modelData"));
    }
    // Must stay the first member: members are built in this order and destroyed in reverse, and
    // the tester and the mirror both point to the model.
    Model model{idOf};
    QAbstractItemModelTester tester;
    std::unique_ptr<ModelSignalMirror<Row>> mirror;
};

} // namespace

Q_DECLARE_METATYPE(Row)

class KeyedListModelTest : public QObject {
    Q_OBJECT
private slots:
    void reachesTheNewListWithFewSignals_data() {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<Rows>("after");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("changes");
        auto row = [](const char* name, const Rows& before, const Rows& after, int removes,
                      int moves, int inserts, int changes) {
            QTest::newRow(name) << before << after << removes << moves << inserts << changes;
        };
        // The numbers count signals, not rows: three rows arriving side by side are one insert.
        row("fill empty", {}, rows("1a 2b 3c"), 0, 0, 1, 0);
        row("clear", rows("1a 2b 3c"), {}, 1, 0, 0, 0);
        row("same", rows("1a 2b"), rows("1a 2b"), 0, 0, 0, 0);
        row("change one", rows("1a 2b 3c"), rows("1a 2x 3c"), 0, 0, 0, 1);
        row("change neighbours", rows("1a 2b 3c 4d"), rows("1a 2x 3y 4d"), 0, 0, 0, 1);
        row("one row down", rows("1a 2b 3c 4d 5e"), rows("2b 3c 4d 1a 5e"), 0, 1, 0, 0);
        row("one row up", rows("1a 2b 3c 4d 5e"), rows("1a 4d 2b 3c 5e"), 0, 1, 0, 0);
        // Row 3 moves above 1 and 2, and its text goes from c to x, which is a change of its own
        // beside the move.
        row("to top and change", rows("1a 2b 3c"), rows("3x 1a 2b"), 0, 1, 0, 1);
        row("swap neighbours", rows("1a 2b 3c 4d"), rows("1a 3c 2b 4d"), 0, 1, 0, 0);
        // In a reversed list only one row can keep its place relative to the others, so six rows
        // take five moves.
        row("reverse", rows("1a 2b 3c 4d 5e 6f"), rows("6f 5e 4d 3c 2b 1a"), 0, 5, 0, 0);
        // Rows 5 and 6 travel as one block, so the move counts once.
        row("rotate", rows("1a 2b 3c 4d 5e 6f"), rows("5e 6f 1a 2b 3c 4d"), 0, 1, 0, 0);
        row("swap halves", rows("1a 2b 3c 4d 5e 6f"), rows("4d 5e 6f 1a 2b 3c"), 0, 1, 0, 0);
        row("new on top", rows("1a 2b"), rows("9z 1a 2b"), 0, 0, 1, 0);
        row("append page", rows("1a 2b"), rows("1a 2b 3c 4d"), 0, 0, 1, 0);
        row("insert and move", rows("1a 2b 3c"), rows("3c 9z 1a 2b"), 0, 1, 1, 0);
        row("insert after moved block", rows("1a 2b 3c 4d"), rows("3c 4d 9z 1a 2b"), 0, 1, 1, 0);
        row("remove middle run", rows("1a 2b 3c 4d 5e"), rows("1a 5e"), 1, 0, 0, 0);
        // Rows 1, 3 and 5 leave, and the rows staying between them split this into three removes.
        row("remove three runs", rows("1a 2b 3c 4d 5e"), rows("2b 4d"), 3, 0, 0, 0);
        row("remove and move", rows("1a 2b 3c 4d 5e"), rows("5e 1a 2b"), 1, 1, 0, 0);
        row("replace all", rows("1a 2b"), rows("3c 4d"), 1, 0, 1, 0);
        // Rows 1 and 3 leave as two runs, 4 moves above 2, 5 comes in between them, and the text
        // of 2 goes from b to x.
        row("mixed", rows("1a 2b 3c 4d"), rows("4d 5e 2x"), 2, 1, 1, 1);
        // Repeated keys: the n-th old row of a key is the n-th new row of that key.
        row("repeat on old side", rows("1a 2b 1c"), rows("1x 2b"), 1, 0, 0, 1);
        // The second row with key 1 finds no partner and leaves; then 3 moves to the top.
        row("repeat on old side moved", rows("1a 2b 1c 3d"), rows("3d 1a 2b"), 1, 1, 0, 0);
        row("repeat on new side", rows("1a"), rows("2b 2c"), 1, 0, 1, 0);
        // Row 3 leaves, 2 and 1 swap with one move, and the second 2 is a new row because the old
        // list had just one.
        row("repeat on new side moved", rows("1a 2b 3c"), rows("2b 1a 2x"), 1, 1, 1, 0);
        // All four old rows find a partner and keep their text; two moves put them in order and
        // the third row with key 1 is inserted.
        row("repeat on both sides", rows("1a 2b 1c 2d"), rows("2b 1a 2d 1c 1e"), 0, 2, 1, 0);
        // No change is expected, so the 0q that stays is not announced as 0p with a new text.
        row("key 0 rows confirmed", rows("0p 0q 1a 2b"), rows("3p 0q 1a 2b"), 1, 0, 1, 0);
        row("key 0 rows sent", rows("1a 2b"), rows("0p 0q 1a 2b"), 0, 0, 1, 0);
        // The two new rows take over the first two old ones: p to q and q to r are neighbours and
        // make one change, and the third old row leaves.
        row("key 0 rows shrink", rows("0p 0q 0r"), rows("0q 0r"), 1, 0, 0, 1);
        // Counting alone would pair 0p and 0q with themselves and give no change. The one change
        // expected here means that an old row with key 0 takes another text, such as 0q becoming
        // 0r while a new 0q comes in.
        row("key 0 rows shuffled", rows("0p 1a 0q"), rows("1a 0p 0q 0r"), 0, 1, 1, 1);
    }
    void reachesTheNewListWithFewSignals() {
        QFETCH(Rows, before);
        QFETCH(Rows, after);
        QFETCH(int, removes);
        QFETCH(int, moves);
        QFETCH(int, inserts);
        QFETCH(int, changes);

        Watched watched(before);
        watched.model.setItems(after);

        QCOMPARE(watched.model.items().toList(), after);
        // The line above shows what the model stores; this one shows that a listener following
        // only the signals gets to the same rows.
        QCOMPARE(watched.mirror->rows, after);
        // A reset or a layout change could also lead to the right rows, but it would hide the
        // single steps counted below.
        QCOMPARE(watched.mirror->resets + watched.mirror->layouts, 0);
        QCOMPARE(watched.mirror->removes, removes);
        QCOMPARE(watched.mirror->moves, moves);
        QCOMPARE(watched.mirror->inserts, inserts);
        QCOMPARE(watched.mirror->changes, changes);
    }

    // On long lists the number of moves is what the reorder needs, not the list length; a
    // reorder needing many moves is one layout change.
    void movesStayFewOnLongLists_data() {
        QTest::addColumn<Rows>("after");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("layouts");
        const Rows start = numbered(1000);
        Rows down = start;
        down.move(0, 600);
        Rows up = start;
        up.move(900, 10);
        Rows twoMoved = start;
        // Row 1000 goes to the front, which shifts the rest by one, so index 500 then holds id
        // 500. The two moves are unrelated and can't be joined.
        twoMoved.move(999, 0);
        twoMoved.move(500, 100);
        // Reversing n rows takes n - 1 moves. So most + 1 rows need exactly the limit and are
        // still announced as moves, while most + 2 rows need one more and become a layout change.
        const int most = KeyedListModelBase::kMostMovesAnnounced;
        Rows mostMoves = start;
        std::reverse(mostMoves.begin(), mostMoves.begin() + most + 1);
        Rows tooManyMoves = start;
        std::reverse(tooManyMoves.begin(), tooManyMoves.begin() + most + 2);
        Rows reversed = start;
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("one row down") << down << 1 << 0;
        QTest::newRow("one row up") << up << 1 << 0;
        QTest::newRow("two rows") << twoMoved << 2 << 0;
        // The last 300 rows go in front of the first 700 as one block.
        QTest::newRow("rotate") << start.mid(700) + start.mid(0, 700) << 1 << 0;
        QTest::newRow("most moves announced") << mostMoves << most << 0;
        QTest::newRow("one move more") << tooManyMoves << 0 << 1;
        QTest::newRow("reverse") << reversed << 0 << 1;
    }
    void movesStayFewOnLongLists() {
        QFETCH(Rows, after);
        QFETCH(int, moves);
        QFETCH(int, layouts);
        Watched watched(numbered(1000));
        watched.model.setItems(after);
        QCOMPARE(watched.mirror->rows, after);
        QCOMPARE(watched.mirror->moves, moves);
        QCOMPARE(watched.mirror->layouts, layouts);
        QCOMPARE(watched.mirror->inserts + watched.mirror->removes + watched.mirror->resets, 0);
    }

    // A large reorder with rows leaving and arriving: removes, one layout change, inserts.
    void largeReorderKeepsRemovesAndInserts() {
        Rows start = numbered(300);
        // Rows 251 to 300 leave as one run. Reversing the 250 that stay takes more moves than are
        // announced one by one, hence the single layout change.
        Rows after = start.mid(0, 250);
        std::reverse(after.begin(), after.end());
        after.insert(10, Row{1000, QStringLiteral("n")});
        after.append(Row{1001, QStringLiteral("n")});
        // Index 20 holds id 231: 250 to 241 fill rows 0 to 9, the new 1000 is at 10, and 240 to
        // 231 follow.
        after[20].text = QStringLiteral("x");
        Watched watched(start);
        // Holds id 101, which ends at row 150: 149 reversed rows come before it, and the inserted
        // 1000. Persistent indexes have to follow their row through the layout change as well as
        // through inserts.
        const QPersistentModelIndex kept = watched.model.index(100);
        const QPersistentModelIndex removed = watched.model.index(280);
        watched.model.setItems(after);
        QCOMPARE(watched.mirror->rows, after);
        QCOMPARE(kept.row(), watched.model.indexOfKey(101));
        QVERIFY(!removed.isValid());
        QCOMPARE(watched.mirror->removes, 1);
        QCOMPARE(watched.mirror->layouts, 1);
        QCOMPARE(watched.mirror->inserts, 2);
        QCOMPARE(watched.mirror->changes, 1);
        QCOMPARE(watched.mirror->moves, 0);
    }

    // Random lists with many repeated keys: whatever the change, the signals lead a view to
    // exactly the new list and the model tester finds nothing wrong.
    void randomChangesReachTheNewList() {
        // The seed is fixed, so a failing round fails again on the next run.
        QRandomGenerator random(20261214);
        auto randomRows = [&random](int maxCount) {
            Rows out;
            // The upper bound of bounded() is exclusive, so this gives 0 to maxCount rows. Their
            // ids come from 0 to 11, which makes repeated keys common.
            const int count = static_cast<int>(random.bounded(maxCount + 1));
            for (int i = 0; i < count; ++i)
                out.append(Row{static_cast<int>(random.bounded(12)),
                               QString(QChar(u'a' + random.bounded(3)))});
            return out;
        };
        auto edited = [&](Rows list) {
            const int edits = static_cast<int>(random.bounded(6));
            // The list is tested again before each edit, since a remove may have emptied it and
            // every edit needs an existing row.
            for (int i = 0; i < edits && !list.isEmpty(); ++i) {
                const int at = static_cast<int>(random.bounded(list.size()));
                switch (random.bounded(4)) {
                case 0:
                    list.move(at, static_cast<int>(random.bounded(list.size())));
                    break;
                case 1:
                    list.remove(at);
                    break;
                case 2:
                    // randomRows(1) may give no row at all; the fallback then inserts one with key
                    // 0.
                    list.insert(at, randomRows(1).value(0, Row{0, QStringLiteral("n")}));
                    break;
                default:
                    list[at].text = QStringLiteral("z");
                }
            }
            return list;
        };
        auto shuffled = [&](Rows list) {
            // Swaps each row, from the last one down, with a random row at or before it, possibly
            // itself.
            for (qsizetype i = list.size() - 1; i > 0; --i)
                list.swapItemsAt(i, random.bounded(i + 1));
            return list;
        };
        // One model serves all the rounds, so each round starts from the list the previous one
        // left.
        Watched watched({});
        for (int round = 0; round < 2000; ++round) {
            Rows next;
            switch (random.bounded(8)) {
            case 0:
                next = randomRows(24);
                break;
            case 1: // enough moves for a layout change
                // The added rows make the shuffle long enough, and the cut at 150 keeps the list
                // from growing round after round.
                next = shuffled(watched.model.items().toList() + randomRows(100)).mid(0, 150);
                break;
            default:
                next = edited(watched.model.items().toList());
            }
            watched.model.setItems(next);
            QCOMPARE(watched.model.items().toList(), next);
            QCOMPARE(watched.mirror->rows, next);
            QCOMPARE(watched.model.rowCount(), next.size());
            QCOMPARE(watched.mirror->resets, 0);
        }
        // Makes sure the shuffles did go past the move limit; otherwise the layout path could go
        // untested here unnoticed.
        QVERIFY(watched.mirror->layouts > 0);
    }

    void countFollowsTheList() {
        Model model(idOf);
        QSignalSpy count(&model, &KeyedListModelBase::countChanged);
        model.setItems(rows("1a 2b"));
        // Moves and changes rows but keeps the length at two, so the count is announced for the
        // first list only.
        model.setItems(rows("2b 1x"));
        QCOMPARE(count.size(), 1);
        QCOMPARE(model.count(), 2);
    }
};

PELNARI_TEST(KeyedListModelTest)
#include "test_keyed_list_model.moc"
