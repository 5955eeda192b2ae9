/*
 * Checks what a view or QML reads from a keyed list model: role names, the value behind a role,
 * the roles named by a change, and rows found by key. One record type exposes gadget properties,
 * the other lists its fields itself. The dataChanged signals are turned into short strings such as
 * 0-1:title,modelData, so a whole series is compared at once. Extra roles are answered by
 * callbacks over state outside the model, so whoever owns that state has to announce its changes.
 */
#include "core/abstract/keyed_list_model.h"
#include "support/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {

struct Item {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
public:
    int id = 0;
    QString text;
    bool operator==(const Item&) const = default;
};

// A record that describes its fields, one of them optional.
struct Note {
    qint64 id = 0;
    QString title;
    std::optional<QString> body;
    bool operator==(const Note&) const = default;

    static std::span<const RecordField<Note>> fields() {
        // The returned span points into this array, so it must be static to outlive the call. A
        // note without a body gives an empty QVariant, which keeps the role present but null.
        static const RecordField<Note> list[] = {
            {"id", [](const Note& note) { return QVariant(note.id); }},
            {"title", [](const Note& note) { return QVariant(note.title); }},
            {"body",
             [](const Note& note) { return note.body ? QVariant(*note.body) : QVariant(); }},
        };
        return list;
    }
};
// Stops the build here when fields() no longer fits the concept.
static_assert(DescribedRecord<Note>);

using ItemModel = KeyedListModel<Item, int>;
using NoteModel = KeyedListModel<Note, qint64>;

QList<Item> items(const QString& list) {
    // "1a 2b 3c": id 1 with text "a", ...
    QList<Item> out;
    // Splits off the last character as the text, so an id may have more than one digit. An id may
    // also occur twice, as 0 does in some tests.
    for (const QString& item : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(Item{item.left(item.size() - 1).toInt(), item.right(1)});
    return out;
}

int itemId(const Item& item) {
    return item.id;
}
qint64 noteId(const Note& note) {
    return note.id;
}

// One dataChanged as "first-last:role,role".
QString describe(const QList<QVariant>& signal, const QHash<int, QByteArray>& names) {
    QStringList roles;
    // The arguments of dataChanged are the first index, the last index and the roles. The roles
    // keep their signalled order, so the expected strings fix that order too. An empty role list,
    // which in Qt means that any role may have changed, would leave nothing after the colon.
    for (const int role : signal.at(2).value<QList<int>>())
        roles.append(QString::fromUtf8(names.value(role)));
    return QStringLiteral("%1-%2:%3")
        .arg(signal.at(0).toModelIndex().row())
        .arg(signal.at(1).toModelIndex().row())
        .arg(roles.join(QLatin1Char(',')));
}

QStringList changes(const QSignalSpy& spy, const QHash<int, QByteArray>& names) {
    QStringList out;
    for (const QList<QVariant>& signal : spy)
        out.append(describe(signal, names));
    return out;
}

} // namespace

class KeyedListModelRolesTest : public QObject {
    Q_OBJECT
private slots:
    void gadgetRolesReadTheRecord() {
        ItemModel model(itemId);
        model.setItems(items("7q"));
        // Role numbers are looked up by name through the hash, so the test does not depend on how
        // the model numbers them.
        const QHash<int, QByteArray> roles = model.roleNames();
        const QModelIndex first = model.index(0);
        QCOMPARE(model.data(first, roles.key("id")).toInt(), 7);
        QCOMPARE(model.data(first, roles.key("text")).toString(), QStringLiteral("q"));
        QCOMPARE(model.data(first, roles.key("modelData")).value<Item>(), items("7q").first());
    }

    void describedFieldsAreTheRoles() {
        NoteModel model(noteId);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItems({Note{1, QStringLiteral("one"), {}},
                        Note{2, QStringLiteral("two"), QStringLiteral("text")}});
        const QHash<int, QByteArray> roles = model.roleNames();
        // An exact comparison of sets: Qt's default roles such as display must not appear, and the
        // order of the roles does not matter.
        QCOMPARE(QSet<QByteArray>(roles.cbegin(), roles.cend()),
                 (QSet<QByteArray>{"id", "title", "body", "modelData"}));
        QCOMPARE(model.data(model.index(0), roles.key("title")).toString(), QStringLiteral("one"));
        // A missing body reads as null and not as an empty text.
        QVERIFY(model.data(model.index(0), roles.key("body")).isNull());
        QCOMPARE(model.data(model.index(1), roles.key("body")).toString(), QStringLiteral("text"));
        QCOMPARE(model.data(model.index(1), roles.key("modelData")).value<Note>().id, 2);
    }

    // dataChanged names only the roles that changed (and modelData), one signal per run of
    // neighbouring rows with the same changed roles.
    void changesNameTheChangedRoles() {
        NoteModel model(noteId);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString a = QStringLiteral("a");
        model.setItems(
            {Note{1, a, {}}, Note{2, a, {}}, Note{3, a, {}}, Note{4, a, {}}, Note{5, a, {}}});
        // Attached after the first list, so only the second one is recorded.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QString b = QStringLiteral("b");
        // Rows 0 and 1 both change their title and share a signal. Row 2 changes its body instead,
        // which cuts the run, so row 3 gets its own signal although its title changed as well. Row
        // 4 is equal and is not named.
        model.setItems(
            {Note{1, b, {}}, Note{2, b, {}}, Note{3, a, b}, Note{4, b, {}}, Note{5, a, {}}});
        QCOMPARE(changes(changed, model.roleNames()),
                 (QStringList{"0-1:title,modelData", "2-2:body,modelData", "3-3:title,modelData"}));
    }

    // A RowList keeps unchanged rows as the same objects: a row moved or left alone announces
    // no change, a replaced row announces only what its new value changed, and a row replaced
    // by an equal value announces nothing.
    void rowListChangesFollowReplacedRows() {
        NoteModel model(noteId);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString a = QStringLiteral("a");
        RowList<Note> rows = QList<Note>{Note{1, a, {}}, Note{2, a, {}}, Note{3, a, {}}};
        model.setItems(rows);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

        RowList<Note> next = rows;
        // The order is now 3, 1, 2, so the two replacements below hit note 1 at index 1 and note 2
        // at index 2.
        next.move(2, 0);
        next.replace(1, Note{1, a, {}});                   // equal value, new object
        next.replace(2, Note{2, QStringLiteral("b"), {}}); // new title
        model.setItems(next);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(changes(changed, model.roleNames()), QStringList{"2-2:title,modelData"});
        // The model ends up sharing the new list, including the equal row that it announced
        // nothing for.
        QVERIFY(model.items().isSharedWith(next));
        QCOMPARE(model.items().toList(),
                 (QList<Note>{Note{3, a, {}}, Note{1, a, {}}, Note{2, QStringLiteral("b"), {}}}));
    }

    void gadgetChangesNameTheChangedProperty() {
        ItemModel model(itemId);
        model.setItems(items("1a 2b"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Row 2 moves to the top with a new text while 1 only shifts. The change is reported at
        // the row's new place, 0.
        model.setItems(items("2x 1a"));
        QCOMPARE(changes(changed, model.roleNames()), QStringList{"0-0:text,modelData"});
    }

    void extraRolesComeFromTheHolder() {
        ItemModel model(itemId);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSet<int> selected{3};
        // The callback refers to the set itself, so data() answers from the set as it is when
        // asked. The model can't notice an edit to the set; views learn of it through
        // extraRoleChanged.
        const int selectedRole = model.addExtraRole(
            "selected", [&selected](const Item& item, int) { return selected.contains(item.id); });
        // The second argument of the callback is the row number, for roles that depend on the
        // place and not on the record.
        const int rowRole =
            model.addExtraRole("row", [](const Item&, int row) { return QVariant(row); });
        model.setItems(items("1a 0p 3c 0q 5e"));
        QCOMPARE(model.roleNames().value(selectedRole), QByteArray("selected"));
        QCOMPARE(model.roleNames().value(rowRole), QByteArray("row"));
        QCOMPARE(model.data(model.index(2), selectedRole).toBool(), true);
        QCOMPARE(model.data(model.index(0), selectedRole).toBool(), false);
        QCOMPARE(model.data(model.index(4), rowRole).toInt(), 4);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        selected = {1, 0};
        // The list holds keys, not rows. It has to name 3, which lost its selection, as well as 1
        // and 0, which gained one; both rows with key 0 are covered. Only the extra role is
        // announced, without modelData, as the records are the same.
        model.extraRoleChanged(selectedRole, {1, 0, 3});
        QCOMPARE(changes(changed, model.roleNames()),
                 (QStringList{"0-3:selected"})); // rows 0..3 hold keys 1, 0, 3 and 0
        QCOMPARE(model.data(model.index(3), selectedRole).toBool(), true);

        changed.clear();
        // Key 5 is at row 4, and 42 is in no row and adds no signal. The next call gives no keys
        // and covers all the rows.
        model.extraRoleChanged(selectedRole, {5, 42});
        model.extraRoleChanged(selectedRole);
        QCOMPARE(changes(changed, model.roleNames()),
                 (QStringList{"4-4:selected", "0-4:selected"}));
    }

    void getGivesTheRowByRoleName() {
        ItemModel model(itemId);
        model.addExtraRole("selected", [](const Item& item, int) { return item.id == 2; });
        model.setItems(items("1a 2b"));
        QVariant row;
        // Called by name through the meta-object, the way QML reaches it, so this fails if get is
        // no longer invokable.
        QVERIFY(
            QMetaObject::invokeMethod(&model, "get", Q_RETURN_ARG(QVariant, row), Q_ARG(int, 1)));
        // The map holds the fields and the extra roles but not modelData.
        QCOMPARE(row.toMap(), (QVariantMap{{"id", 2}, {"text", "b"}, {"selected", true}}));
        // A row past the end or below zero gives a null variant and not an empty map.
        QVERIFY(model.get(2).isNull());
        QVERIFY(model.get(-1).isNull());

        NoteModel notes(noteId);
        notes.setItems({Note{9, QStringLiteral("t"), {}}});
        const QVariantMap note = notes.get(0).toMap();
        // A field without a value keeps its key in the map, so a missing key and a null value stay
        // apart.
        QVERIFY(note.contains(QStringLiteral("body")));
        QVERIFY(note.value(QStringLiteral("body")).isNull());
    }

    void indexOfKeyFollowsTheRows() {
        ItemModel model(itemId);
        model.setItems(items("1a 0p 3c 0q"));
        QCOMPARE(model.indexOfKey(3), 2);
        QCOMPARE(model.indexOfKey(0), 1); // the first row of a repeated key
        QCOMPARE(model.indexOfKey(7), -1);
        // The new list swaps the order and drops key 0, so an answer based on the old rows would
        // show up in the next two checks.
        model.setItems(items("3c 1a"));
        QCOMPARE(model.indexOfKey(1), 1);
        QCOMPARE(model.indexOfKey(0), -1);

        // From QML the key comes as a variant: a number, possibly a double.
        int row = -2;
        // The result starts at -2, which is neither a row nor the -1 for a key not found, so a
        // call that leaves it untouched is noticed.
        QVERIFY(QMetaObject::invokeMethod(&model, "indexOfKey", Q_RETURN_ARG(int, row),
                                          Q_ARG(QVariant, QVariant(3.0))));
        QCOMPARE(row, 0);
        QCOMPARE(model.indexOfKey(QVariant(QStringLiteral("x"))), -1);
        QCOMPARE(model.indexOfKey(QVariant()), -1);
    }

    void fetchMoreAsksTheHolder() {
        ItemModel model(itemId);
        QSignalSpy requested(&model, &KeyedListModelBase::fetchMoreRequested);
        model.setItems(items("1a"));
        QVERIFY(!model.canFetchMore({}));
        // fetchMore checks the flag itself, so a caller that did not ask canFetchMore first causes
        // no request.
        model.fetchMore({});
        QCOMPARE(requested.size(), 0);

        model.setCanFetchMore(true);
        QVERIFY(model.canFetchMore({}));
        // A valid parent is a row, and the rows of a flat list have no children to fetch.
        QVERIFY(!model.canFetchMore(model.index(0)));
        // The model loads nothing here; it only signals that more rows are wanted, and new rows
        // come through setItems.
        model.fetchMore({});
        QCOMPARE(requested.size(), 1);

        model.setCanFetchMore(false); // the last page arrived
        model.fetchMore({});
        QCOMPARE(requested.size(), 1);
    }
};

PELNARI_TEST(KeyedListModelRolesTest)
#include "test_keyed_list_model_roles.moc"
