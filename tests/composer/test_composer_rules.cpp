/*
 * Checks the rules behind the composer's text field as plain function calls: what an edit
 * triggers, where text is cut, what a key press does and what inserting a shortcut yields. Each
 * function ending in _data fills a table, and Qt Test runs the function of the same name once per
 * row. The rows share no state, so they can be added or reordered freely.
 */
#include "center_content/composer_rules.h"
#include "support/test_registry.h"

#include <QTest>

using composer_rules::EnterAction;
using composer_rules::ShortcutInsert;
using composer_rules::TextEdit;

// The table columns carry these types through Qt's meta-type system. The macro has to stand at
// global scope, before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TextEdit)
Q_DECLARE_METATYPE(EnterAction)
Q_DECLARE_METATYPE(ShortcutInsert)

namespace {

// search is an optional, so "no query" and "empty query" stay different: a lone "/" sets
// openShortcuts and expects no search at all, not a search for an empty string.
TextEdit composerEdit(bool open, std::optional<QString> search, bool close, bool max = false) {
    TextEdit edit;
    edit.openShortcuts = open;
    edit.search = std::move(search);
    edit.closeMenu = close;
    edit.atMaxLength = max;
    return edit;
}

} // namespace

class ComposerRulesTest : public QObject {
    Q_OBJECT
private slots:
    void textChange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEdit>("expected");
        QTest::newRow("slash alone opens the picker")
            << "/" << composerEdit(true, std::nullopt, false);
        QTest::newRow("slash query searches the rest")
            << "/ab" << composerEdit(false, QStringLiteral("ab"), false);
        // Just the first slash is taken off: "/order 12/x" searches for "order 12/x", with the
        // space and the second slash kept.
        QTest::newRow("spaces and a later slash belong to the query")
            << "/order 12/x" << composerEdit(false, QStringLiteral("order 12/x"), false);
        QTest::newRow("slash after other text starts nothing")
            << "hello /abc" << composerEdit(false, std::nullopt, false);
        // Empty text is the one case here that sets closeMenu; the single blank in the next row
        // leaves it off, so the rule must not trim before it tests for empty.
        QTest::newRow("empty closes the side menu")
            << "" << composerEdit(false, std::nullopt, true);
        QTest::newRow("blank is not empty") << " " << composerEdit(false, std::nullopt, false);
        QTest::newRow("499 characters: no counter")
            << QString(499, u'a') << composerEdit(false, std::nullopt, false, false);
        // atMaxLength is inclusive: 499 characters leave it off and exactly 500 turn it on.
        QTest::newRow("500 characters: counter")
            << QString(500, u'a') << composerEdit(false, std::nullopt, false, true);
    }
    void textChange() {
        QFETCH(QString, text);
        QFETCH(TextEdit, expected);
        QCOMPARE(composer_rules::textEdited(text), expected);
    }

    void cutAtTheLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("short stays") << QStringLiteral("halo") << qsizetype(4);
        QTest::newRow("600 becomes 500") << QString(600, u'x') << qsizetype(500);
        // A character of two code units at the limit is left out whole, not halved.
        QTest::newRow("no half character")
            << QString(499, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'y' << qsizetype(499);
    }
    void cutAtTheLimit() {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        const QString cut = composer_rules::cut(text);
        QCOMPARE(cut.size(), length);
        // The length alone would also fit a cut from the front or the middle; this pins the result
        // to the beginning of the text.
        QVERIFY(text.startsWith(cut));
    }

    void enterKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<EnterAction>("expected");
        QTest::newRow("Enter sends") << int(Qt::Key_Return) << 0 << false << EnterAction::send;
        QTest::newRow("Shift+Enter is a line break")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << EnterAction::pass;
        // Auto-repeat is decided before the modifiers matter: a held key is swallowed with Shift
        // and without, so it neither sends again nor adds more line breaks.
        QTest::newRow("held Enter sends once")
            << int(Qt::Key_Return) << 0 << true << EnterAction::swallow;
        QTest::newRow("held Shift+Enter breaks once")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << EnterAction::swallow;
        // The keypad key has its own code, Key_Enter, and is passed on to the text field, whereas
        // Key_Return without Shift sends.
        QTest::newRow("keypad Enter does not send")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << EnterAction::pass;
        QTest::newRow("Ctrl+Enter sends")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << EnterAction::send;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << EnterAction::pass;
    }
    void enterKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(EnterAction, expected);
        QCOMPARE(composer_rules::enterAction(key, Qt::KeyboardModifiers(modifiers), autoRepeat),
                 expected);
    }

    // An empty images string and a channel of -1 mean "not given"; the test turns both into
    // nullopt before the call.
    void shortcutInsert_data() {
        QTest::addColumn<QString>("composer");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("images");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<ShortcutInsert>("expected");
        const QString image = QStringLiteral("https://img.example/thx.png");
        // The query "/thx" disappears entirely, and the shortcut's content is trimmed at both ends
        // before it takes its place.
        QTest::newRow("slash query replaced")
            << "/thx"
            << "  Terima kasih  " << QString() << false << qint64(64)
            << ShortcutInsert{QStringLiteral("Terima kasih"), false, std::nullopt};
        // Text that is no slash query is kept, with one space between it and the content.
        QTest::newRow("plain text kept in front")
            << "Hi"
            << "Terima kasih" << QString() << false << qint64(64)
            << ShortcutInsert{QStringLiteral("Hi Terima kasih"), false, std::nullopt};
        // 100 typed characters, one space and 499 from the shortcut make 600. The cut falls in the
        // inserted part: 500 - 100 - 1 leaves 399 of its characters, and atMaxLength is set
        // because the result is 500 long.
        QTest::newRow("600 characters cut to 500")
            << QString(100, u'a') << QString(499, u'b') << QString() << false << qint64(64)
            << ShortcutInsert{QString(100, u'a') + u' ' + QString(399, u'b'), true, std::nullopt};
        QTest::newRow("image staged") << ""
                                      << "Foto" << image << false << qint64(64)
                                      << ShortcutInsert{QStringLiteral("Foto"), false, image};
        // A missing channel does not hold the image back; in this table channel 128 and editing
        // do, and the text goes in all the same.
        QTest::newRow("image staged without a conversation")
            << ""
            << "Foto" << image << false << qint64(-1)
            << ShortcutInsert{QStringLiteral("Foto"), false, image};
        QTest::newRow("Tokopedia: no image") << ""
                                             << "Foto" << image << false << qint64(128)
                                             << ShortcutInsert{QStringLiteral("Foto"), false, {}};
        QTest::newRow("edit: no image") << ""
                                        << "Foto" << image << true << qint64(64)
                                        << ShortcutInsert{QStringLiteral("Foto"), false, {}};
    }
    void shortcutInsert() {
        QFETCH(QString, composer);
        QFETCH(QString, content);
        QFETCH(QString, images);
        QFETCH(bool, editing);
        QFETCH(qint64, channel);
        QFETCH(ShortcutInsert, expected);
        const ShortcutInsert got = composer_rules::insertShortcut(
            composer, content, images.isEmpty() ? std::nullopt : std::optional(images), editing,
            channel == -1 ? std::nullopt : std::optional(channel));
        // The fields are compared one by one, so a failure names the part that differs.
        QCOMPARE(got.text, expected.text);
        QCOMPARE(got.atMaxLength, expected.atMaxLength);
        QCOMPARE(got.image, expected.image);
    }
};

PELNARI_TEST(ComposerRulesTest)
#include "test_composer_rules.moc"
