/*
 * Scans the app's sources for text lookups with a literal id and checks each id against texts.tsv.
 * The table is read first into a map from id to number of filled languages; then the .cpp, .h and
 * .qml files below /app are searched. Gaps are collected and reported together, so one run shows
 * them all.
 */
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString sourceRoot() {
    return testPaths::sourceRoot();
}

// id -> number of non-empty languages on its line of texts.tsv.
QHash<QString, int> textTable() {
    QHash<QString, int> table;
    QFile file(sourceRoot() + QStringLiteral("/app/l10n/texts.tsv"));
    // An unreadable file gives an empty table, which the caller's first check turns into one clear
    // failure instead of a list of every id.
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        int languages = 0;
        // Only columns 1 and 2 count as languages; later columns are ignored. A line with an id,
        // one text and an empty third column gives 1. Trimming also keeps a lone carriage return
        // from counting as a text.
        for (int i = 1; i < parts.size() && i < 3; ++i)
            languages += parts.at(i).trimmed().isEmpty() ? 0 : 1;
        // When an id occurs twice, the later line replaces the earlier one.
        table.insert(parts.constFirst(), languages);
    }
    return table;
}

} // namespace

class TextIdsTest : public QObject {
    Q_OBJECT
private slots:
    // Every text id that code looks up has an Indonesian and an English text.
    void everyIdUsedInCodeHasBothLanguages() {
        const QHash<QString, int> table = textTable();
        QVERIFY(!table.isEmpty());
        // The closing bracket must follow the string, so a call with further arguments, or with an
        // id held in a variable, is not matched.
        static const QRegularExpression lookup(
            QStringLiteral("(?:qsTrId|qtTrId|\\.text|->text)\\(\\s*\"([^\"]+)\"\\s*\\)"));
        QStringList missing;
        int used = 0;
        QDirIterator it(sourceRoot() + QStringLiteral("/app"),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto match = lookup.globalMatch(source); match.hasNext();) {
                const QString id = match.next().captured(1);
                ++used;
                // An id without a line in the table yields 0, so unknown and half translated ids
                // fail alike.
                if (table.value(id) != 2)
                    missing << QStringLiteral("%1 (%2)").arg(
                        id, QDir(sourceRoot()).relativeFilePath(path));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        Q_UNUSED(used);
    }
};

PELNARI_TEST(TextIdsTest)

#include "test_text_ids.moc"
