/*
 * Checks the box store against real files in a temporary folder: what it keeps across a reopen,
 * which records a delete takes, and which error each failure raises. The tests reach the store
 * through a small subclass that registers one type id, and must await init() before the first
 * operation. Stored records are compared by their bytes alone, in the order getAll returns them.
 * Where a failure is expected, the operation runs inside a helper that turns the thrown
 * BoxException into its message, so the exact text can be compared.
 */
#include "core/exceptions/box_exception.h"
#include "core/services/local/base_hive_service.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString box = QStringLiteral("boxFailedMessage");

class TestBoxStore : public BaseHiveService {
public:
    using BaseHiveService::BaseHiveService;

protected:
    // Type id 1 is the only one registered here, so a record with another id, such as 9, is
    // refused on insert.
    void registerAdapter() override { registerTypeId(1); }
};

// The second field is the type id and must match the one TestBoxStore registers, or the insert
// throws.
BoxRecord record(QByteArray data) {
    return BoxRecord{0, 1, std::move(data)};
}

QList<QByteArray> dataOf(const QList<BoxRecord>& records) {
    QList<QByteArray> out;
    for (const BoxRecord& r : records)
        out.append(r.data);
    return out;
}

// Gives a null string when nothing is thrown, so a test that expects an error fails on its
// comparison. Exceptions other than BoxException pass through to the caller.
QString boxErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const BoxException& error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Each test declares its folder before its store. Locals are destroyed in reverse order, so the
// store is gone before the folder is removed.
class BoxStoreTest : public QObject {
    Q_OBJECT
private slots:
    void recordsSurviveReopeningTheStore() {
        QTemporaryDir dir;
        {
            // The inner block destroys this store before the next one opens the same folder, so
            // what is read back comes from the files and not from memory.
            TestBoxStore store(dir.path());
            awaitTask(store.init());
            awaitTask(store.insert(box, record("a")));
            awaitTask(store.insert(box, record("b")));
            awaitTask(store.insertOne(QStringLiteral("boxSetting"), QStringLiteral("keySettings"),
                                      record("s1")));
            // The same key a second time replaces the record: s2 is read back below and the box
            // still holds one record, not two.
            awaitTask(store.insertOne(QStringLiteral("boxSetting"), QStringLiteral("keySettings"),
                                      record("s2")));
        }
        TestBoxStore reopened(dir.path());
        awaitTask(reopened.init());
        QCOMPARE(dataOf(awaitTask(reopened.getAll(box))), (QList<QByteArray>{"a", "b"}));
        auto settings =
            awaitTask(reopened.getOne(QStringLiteral("boxSetting"), QStringLiteral("keySettings")));
        QVERIFY(settings);
        QCOMPARE(settings->data, QByteArray("s2"));
        QCOMPARE(awaitTask(reopened.getAll(QStringLiteral("boxSetting"))).size(), 1);
    }

    void getOneOfAnEmptyBoxGivesNothing() {
        QTemporaryDir dir;
        TestBoxStore store(dir.path());
        awaitTask(store.init());
        // A box that was never written to is no error; the result is simply empty.
        QVERIFY(!awaitTask(store.getOne(box, QStringLiteral("keySettings"))));
    }

    void deleteFirstWhereRemovesOnlyTheFirstMatch() {
        QTemporaryDir dir;
        TestBoxStore store(dir.path());
        awaitTask(store.init());
        for (const char* data : {"x", "same", "y", "same"})
            awaitTask(store.insert(box, record(data)));
        auto isSame = [](const BoxRecord& r) { return r.data == "same"; };
        QVERIFY(awaitTask(store.deleteFirstWhere(box, isSame)));
        // From x, same, y, same the first match goes and the order of the rest stays. The second
        // call removes the last match, and the third finds none and returns false.
        QCOMPARE(dataOf(awaitTask(store.getAll(box))), (QList<QByteArray>{"x", "y", "same"}));
        QVERIFY(awaitTask(store.deleteFirstWhere(box, isSame)));
        QVERIFY(!awaitTask(store.deleteFirstWhere(box, isSame)));
        QCOMPARE(dataOf(awaitTask(store.getAll(box))), (QList<QByteArray>{"x", "y"}));
    }

    // A box file that is not a database: every operation reports the box error with the
    // inner open error, and nothing crashes.
    void fileThatIsNoDatabaseGivesTheBoxError_data() {
        QTest::addColumn<QString>("operation");
        // These are the operation names as they appear in the error message. The deleteAt row runs
        // deleteFirstWhere, whose failure is reported under that name.
        for (const char* op : {"getOne", "insertOne", "insert", "getAll", "deleteAt"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void fileThatIsNoDatabaseGivesTheBoxError() {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        TestBoxStore store(dir.path());
        awaitTask(store.init());
        // The damaged file takes the name the store gives the box, and is written before the first
        // operation on that box, so the store meets it when opening.
        QFile file(dir.filePath(box + QStringLiteral(".sqlite")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content must not be empty: SQLite accepts an empty file as a new database, but
        // rejects one whose header is wrong.
        file.write(QByteArray(4096, 'z'));
        file.close();

        const QString message = boxErrorOf([&] {
            if (operation == QLatin1String("getOne"))
                awaitTask(store.getOne(box, QStringLiteral("k")));
            else if (operation == QLatin1String("insertOne"))
                awaitTask(store.insertOne(box, QStringLiteral("k"), record("v")));
            else if (operation == QLatin1String("insert"))
                awaitTask(store.insert(box, record("v")));
            else if (operation == QLatin1String("getAll"))
                awaitTask(store.getAll(box));
            else
                awaitTask(store.deleteFirstWhere(box, [](const BoxRecord&) { return true; }));
        });
        // %2 stands twice for the box, so the getAll row expects "[getAll] BOX: boxFailedMessage |
        // OPEN BOX ERROR boxFailedMessage | ". Only the start and one phrase of the inner error
        // are compared, not the full text.
        const QString prefix =
            QStringLiteral("[%1] BOX: %2 | OPEN BOX ERROR %2 | ").arg(operation, box);
        QVERIFY2(message.startsWith(prefix), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("not a database")), qPrintable(message));
    }

    void recordOfAnUnknownTypeIsABoxError() {
        QTemporaryDir dir;
        TestBoxStore store(dir.path());
        awaitTask(store.init());
        const QString message = boxErrorOf([&] {
            awaitTask(store.insert(box, BoxRecord{0, 9, "v"}));
        });
        QCOMPARE(message, QStringLiteral("[insert] BOX: boxFailedMessage | no adapter is "
                                         "registered for type id 9"));
        // The refused insert leaves nothing behind, and the box stays readable after the error.
        QVERIFY(awaitTask(store.getAll(box)).isEmpty());
    }

    // A key holding quotes and SQL stays a plain value.
    void keysAreValuesNotSql() {
        QTemporaryDir dir;
        TestBoxStore store(dir.path());
        awaitTask(store.init());
        // The quote would end a string literal if the key were pasted into a statement. Writing
        // and reading with the same key shows that both paths treat it as data.
        const QString key = QStringLiteral("k'); DROP TABLE records; --");
        awaitTask(store.insertOne(box, key, record("v")));
        QCOMPARE(awaitTask(store.getOne(box, key))->data, QByteArray("v"));
    }
};

PELNARI_TEST(BoxStoreTest)
#include "test_box_store.moc"
