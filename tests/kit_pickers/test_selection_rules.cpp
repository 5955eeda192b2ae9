/*
 * Checks the rules behind the pickers without loading any QML: selections are filled from small
 * value and label maps, changed through calls such as adopt, toggle, merge and removeAt, and then
 * compared by their values, numbers or keys. Two checks are table-driven: the slot ending in _data
 * fills the rows, and Qt Test runs the slot of the same name once for each row. Each slot makes
 * its own objects, so no selection carries over to the next one.
 */
#include "pickers/dropdown_selection.h"
#include "pickers/key_selection.h"
#include "pickers/keyboard_watcher.h"
#include "pickers/picker_rules.h"
#include "pickers/selection_rules.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An invalid colour leaves the "colour" key out of the map altogether, rather than storing an
// empty value under it.
QVariantMap entry(const QString& value, const QString& label, const QVariant& colour = {}) {
    QVariantMap map{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
    if (colour.isValid())
        map.insert(QStringLiteral("colour"), colour);
    return map;
}

QVariantList weekdays() {
    QVariantList days;
    // Day n has the string value n and sits at index n - 1, so weekdays().at(2) is the entry with
    // value "3".
    for (int day = 1; day <= 7; ++day)
        days.append(entry(QString::number(day), QStringLiteral("day %1").arg(day)));
    return days;
}

} // namespace

class SelectionRulesTest : public QObject {
    Q_OBJECT
private slots:
    void selectionIsTheFieldsOwnAfterItTakesTheInitialOne() {
        DropdownSelection selection;
        selection.adopt({entry("1", "a")});
        // The selection already holds "1" here, so this second initial value has to be ignored.
        selection.adopt({entry("2", "b")});
        QCOMPARE(selection.values(), QStringList{"1"});
        selection.toggle(entry("2", "b"));
        selection.toggle(entry("2", "b"));
        QCOMPARE(selection.values(), QStringList{"1"});
    }

    void removingAChipRemovesEveryEntryWithItsValue() {
        // The two entries with value "7" differ in label, so the check passes only when matching
        // goes by value.
        const QVariantList chosen{entry("7", "x"), entry("3", "y"), entry("7", "x renamed")};
        QCOMPARE(selection_rules::valuesOf(selection_rules::withoutValue(chosen, "7")),
                 QStringList{"3"});
    }

    void chipTextFollowsLuminance_data() {
        QTest::addColumn<QVariant>("colour");
        QTest::addColumn<bool>("darkText");
        QTest::addColumn<bool>("ring");
        // An invalid QVariant stands for no colour. This is the one row where white text comes
        // with a ring, so the ring cannot be derived from the text colour alone.
        QTest::newRow("no colour: white text, ring") << QVariant() << false << true;
        QTest::newRow("white") << QVariant(QColor(Qt::white)) << true << true;
        // Yellow and the orange below lie on either side of the luminance where the text flips.
        // The exact threshold is not pinned by these rows.
        QTest::newRow("yellow") << QVariant(QColor("#FFEB3B")) << true << true;
        QTest::newRow("kit orange") << QVariant(QColor("#E47425")) << false << false;
        QTest::newRow("dark red") << QVariant(QColor("#DF4D4D")) << false << false;
        QTest::newRow("black") << QVariant(QColor(Qt::black)) << false << false;
    }
    void chipTextFollowsLuminance() {
        QFETCH(QVariant, colour);
        QFETCH(bool, darkText);
        QFETCH(bool, ring);
        PickerRules rules;
        QCOMPARE(rules.chipTextColour(colour), darkText ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(rules.chipRing(colour), ring);
    }

    void daysStayInWeekdayOrderAndAllSevenAreEveryday() {
        DropdownSelection days;
        days.setItems(weekdays());
        // The property is set by name, so a misspelt name would still compile and show up only in
        // the order checks below.
        days.setProperty("keepItemOrder", true);
        // 0 and 8 match none of the seven items. They must neither spoil coversAllItems nor turn
        // up in numbers() later.
        days.adoptNumbers({1, 2, 3, 4, 5, 6, 7, 0, 8});
        QVERIFY(days.coversAllItems());
        days.toggle(weekdays().at(2).toMap());
        QVERIFY(!days.coversAllItems());
        QCOMPARE(days.numbers(), (QVariantList{1, 2, 4, 5, 6, 7}));

        DropdownSelection fresh;
        fresh.setItems(weekdays());
        fresh.setProperty("keepItemOrder", true);
        // Day 7 is chosen before day 1, yet 1 comes out first: the result follows the items, not
        // the order of the toggles.
        fresh.toggle(weekdays().at(6).toMap());
        fresh.toggle(weekdays().at(0).toMap());
        QCOMPARE(fresh.numbers(), (QVariantList{1, 7}));
    }

    void storesArrivingAgainAreNotDoubled() {
        DropdownSelection stores;
        stores.merge({entry("11", "A"), entry("12", "B")});
        stores.merge({entry("11", "A"), entry("12", "B")});
        QCOMPARE(stores.values(), (QStringList{"11", "12"}));
    }

    void searchIgnoresCase() {
        DropdownSelection stores;
        stores.setItems({entry("1", "Toko Maju"), entry("2", "Sinar Jaya")});
        QCOMPARE(selection_rules::valuesOf(stores.matching(stores.items(), "MAJU")),
                 QStringList{"1"});
        // An empty search text filters nothing, so both stores stay.
        QCOMPARE(stores.matching(stores.items(), "").size(), 2);
        QVERIFY(stores.matching(stores.items(), "zzz").isEmpty());
    }

    void keysAndEntriesMoveInStep() {
        KeySelection keys;
        keys.toggle(5, "five");
        keys.toggle(2, "two");
        keys.toggle(9, "nine");
        QCOMPARE(keys.keys(), (QVariantList{5, 2, 9}));
        // The argument is a position, not a key: position 1 holds key 2 and its entry "two".
        keys.removeAt(1);
        QCOMPARE(keys.keys(), (QVariantList{5, 9}));
        QCOMPARE(keys.entries(), (QVariantList{"five", "nine"}));
        // Two chosen entries that look alike: taking one back removes its own position only.
        keys.toggle(3, "five");
        // Before this call the keys are 5, 9, 3 and the entries "five", "nine", "five". Key 5 is
        // found at position 0 and both lists lose that position; removing by entry text could take
        // the entry of key 3 instead.
        keys.toggle(5, "five");
        QCOMPARE(keys.keys(), (QVariantList{9, 3}));
        QCOMPARE(keys.entries(), (QVariantList{"nine", "five"}));
    }

    void wheelsLoop_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("hour back from 00") << -1 << 24 << 23;
        QTest::newRow("minute on from 59") << 60 << 60 << 0;
        QTest::newRow("inside") << 8 << 24 << 8;
        // In C++ -25 % 24 is -1, and adding the count once before the remainder also ends at -1.
        // The count has to be added after the remainder to reach 23.
        QTest::newRow("two turns back") << -25 << 24 << 23;
    }
    void wheelsLoop() {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(PickerRules::wrapped(index, count), expected);
    }

    void wizardButtonsAtTheEnds() {
        QVERIFY(!PickerRules::hasPreviousStep(0));
        // Steps count from zero, so with 5 steps the last index is 4. A wizard with a single step
        // has neither button.
        QVERIFY(PickerRules::hasNextStep(0, 5));
        QVERIFY(PickerRules::hasPreviousStep(4));
        QVERIFY(!PickerRules::hasNextStep(4, 5));
        QVERIFY(!PickerRules::hasPreviousStep(0) && !PickerRules::hasNextStep(0, 1));
    }

    void keyboardReportsOnlyChanges() {
        KeyboardWatcher watcher;
        QSignalSpy reports(&watcher, &KeyboardWatcher::keyboardChanged);
        // Of the heights 0, 300, 280, 0, 0 only two change the state: 300 reports true and the
        // next 0 reports false. The first 0 matches the starting state, 280 is still an open
        // keyboard, and the last 0 is a repeat.
        watcher.metricsChanged(0);
        watcher.metricsChanged(300);
        watcher.metricsChanged(280);
        watcher.metricsChanged(0);
        watcher.metricsChanged(0);
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0).at(0).toBool(), true);
        QCOMPARE(reports.at(1).at(0).toBool(), false);
    }
};

PELNARI_TEST(SelectionRulesTest)
#include "test_selection_rules.moc"
