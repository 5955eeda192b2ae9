#include "core/abstract/keyed_list_model.h"
#include "support/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Row {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
public:
    int id = 0;
    QString text;
    bool operator==(const Row&) const = default;
};

using Rows = QList<Row>;

Rows rows(const QString& spec) {
    // "1a 2b 3c": id 1 with text "a", ...
    Rows out;
    for (const QString& item : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(Row{item.left(item.size() - 1).toInt(), item.right(1)});
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Row)

class KeyedListModelTest : public QObject {
    Q_OBJECT
private slots:
    void reachesTheNewList_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("removes");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("changes");
        QTest::newRow("fill empty") << ""
                                    << "1a 2b 3c" << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("clear") << "1a 2b 3c"
                               << "" << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("same") << "1a 2b"
                              << "1a 2b" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("change one") << "1a 2b 3c"
                                    << "1a 2x 3c" << 0 << 0 << 0 << 0 << 1;
        QTest::newRow("move to top") << "1a 2b 3c 4d"
                                     << "3c 1a 2b 4d" << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("move to top and change") << "1a 2b 3c"
                                                << "3x 1a 2b" << 0 << 0 << 0 << 1 << 1;
        QTest::newRow("new on top") << "1a 2b"
                                    << "9z 1a 2b" << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("append page") << "1a 2b"
                                     << "1a 2b 3c 4d" << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("remove middle run") << "1a 2b 3c 4d 5e"
                                           << "1a 5e" << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("remove three runs") << "1a 2b 3c 4d 5e"
                                           << "2b 4d" << 0 << 0 << 3 << 0 << 0;
        QTest::newRow("reverse") << "1a 2b 3c"
                                 << "3c 2b 1a" << 0 << 0 << 0 << 2 << 0;
        QTest::newRow("mixed") << "1a 2b 3c 4d"
                               << "4d 5e 2x" << 0 << 1 << 2 << 1 << 1;
        QTest::newRow("duplicate keys reset") << "1a"
                                              << "2b 2c" << 1 << 0 << 0 << 0 << 0;
    }
    void reachesTheNewList() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, resets);
        QFETCH(int, inserts);
        QFETCH(int, removes);
        QFETCH(int, moves);
        QFETCH(int, changes);

        KeyedListModel<Row, int> model([](const Row& row) { return row.id; });
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems(rows(before));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setItems(rows(after));

        QCOMPARE(model.items(), rows(after));
        QCOMPARE(model.rowCount(), rows(after).size());
        QCOMPARE(reset.size(), resets);
        QCOMPARE(inserted.size(), inserts);
        QCOMPARE(removed.size(), removes);
        QCOMPARE(moved.size(), moves);
        QCOMPARE(changed.size(), changes);
    }

    void rolesReadTheRecord() {
        KeyedListModel<Row, int> model([](const Row& row) { return row.id; });
        model.setItems(rows("7q"));
        const QHash<int, QByteArray> roles = model.roleNames();
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, roles.key("id")).toInt(), 7);
        QCOMPARE(model.data(first, roles.key("text")).toString(), QStringLiteral("q"));
        QCOMPARE(model.data(first, roles.key("modelData")).value<Row>(), rows("7q").first());
    }

    void countFollowsTheList() {
        KeyedListModel<Row, int> model([](const Row& row) { return row.id; });
        QSignalSpy count(&model, &KeyedListModelBase::countChanged);
        model.setItems(rows("1a 2b"));
        model.setItems(rows("2b 1x"));
        QCOMPARE(count.size(), 1);
        QCOMPARE(model.count(), 2);
    }
};

PELNARI_TEST(KeyedListModelTest)
#include "test_keyed_list_model.moc"
