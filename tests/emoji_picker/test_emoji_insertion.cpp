/*
 * Checks the text change made for a chosen emoji and the stored list of recent ones. The insertion
 * cases pass plain values to EmojiInsertion::insert and compare the new text and cursor, with no
 * window involved. The recents case works on the shared EmojiRecents instance and edits QSettings
 * directly to stand in for a restart, so useIsolatedSettings has to run first.
 */
#include "emoji/emoji_insertion.h"
#include "emoji/emoji_recents.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QSettings>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Where a chosen emoji lands in the text, and the recent list across runs.
class EmojiInsertionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useIsolatedSettings(); }

    void insertsAtTheSelection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("hasCursor");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursor");
        // The emoji is two UTF-16 units: the cursor goes past both.
        QTest::newRow("replaces a selected word")
            << u"hi there all"_s << 3 << 8 << true << u"hi \U0001F600 all"_s << 5;
        // Start and end may come in either order. Here 8 and 3 mean units 3 to 8, so the cursor
        // ends at 3 + 2 = 5.
        QTest::newRow("backwards selection")
            << u"hi there"_s << 8 << 3 << true << u"hi \U0001F600"_s << 5;
        QTest::newRow("at the cursor") << u"hello"_s << 2 << 2 << true << u"he\U0001F600llo"_s << 4;
        // The zero positions must be ignored here, or the emoji would land in front of the text.
        // The cursor is 5 + 2 = 7.
        QTest::newRow("never had a cursor: appended")
            << u"hello"_s << 0 << 0 << false << u"hello\U0001F600"_s << 7;
        // Both 5 and 9 become 2, the length of the text, which leaves an empty selection at the
        // end and a cursor of 2 + 2 = 4.
        QTest::newRow("positions past the end are clamped")
            << u"ab"_s << 5 << 9 << true << u"ab\U0001F600"_s << 4;
    }
    void insertsAtTheSelection() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, hasCursor);
        QFETCH(QString, expected);
        QFETCH(int, cursor);
        const EmojiInsertion::Result result =
            EmojiInsertion::insert(text, start, end, hasCursor, u"\U0001F600"_s);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.cursor, cursor);
    }

    // 29 different emojis: the first chosen drops out, the newest leads; a repeated choice
    // moves to the front without a duplicate; the list survives a restart.
    void recentsAreCappedAndKept() {
        EmojiRecents& recents = EmojiRecents::instance();
        recents.clear();
        // Runs from U+1F600 to U+1F61C, which is one more than the list holds.
        for (char32_t point = 0x1F600; point < 0x1F600 + 29; ++point)
            recents.add(QString::fromUcs4(&point, 1));
        QCOMPARE(recents.items().size(), EmojiRecents::capacity);
        // Pins the number itself, so a change to the constant is noticed.
        QCOMPARE(recents.items().size(), 28);
        QVERIFY(!recents.items().contains(u"\U0001F600"_s));
        QCOMPARE(recents.items().first(), u"\U0001F61C"_s);

        // This one is still in the list, as only U+1F600 dropped out, so the call moves an entry
        // and the size stays 28.
        recents.add(u"\U0001F605"_s);
        QCOMPARE(recents.items().first(), u"\U0001F605"_s);
        QCOMPARE(recents.items().count(u"\U0001F605"_s), 1);
        QCOMPARE(recents.items().size(), 28);

        // Copied first, because the reload below empties the live list. Emptying the stored value
        // and reloading shows that reload really reads the settings; putting the copy back shows
        // that the order survives too.
        const QStringList before = recents.items();
        QSettings().setValue(u"emoji/recents"_s, QStringList());
        recents.reload();
        QVERIFY(recents.items().isEmpty());
        QSettings().setValue(u"emoji/recents"_s, before);
        recents.reload();
        QCOMPARE(recents.items(), before);
    }
};

PELNARI_TEST(EmojiInsertionTest)
#include "test_emoji_insertion.moc"
